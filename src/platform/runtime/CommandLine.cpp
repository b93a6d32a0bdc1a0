#include "platform/runtime/CommandLine.h"

#include <charconv>

namespace morvi::platform {

std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                error = "--frames needs a whole number of frames, 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            cl.dataDir = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            cl.screenshot = *v;
        } else if (a == "--demo-scene") {
            cl.demoScene = true;
        } else if (a == "--demo-gui") {
            cl.demoGui = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return cl;
}

const char* CommandLine::usage() {
    return "usage: morvi [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--demo-scene]\n"
           "             [--demo-gui]\n"
           "  --headless         run without a window (virtual clock, no input)\n"
           "  --frames N         run N frames, then exit 0\n"
           "  --data-dir DIR     keep the player's stores in DIR instead of $XDG_DATA_HOME/morvi\n"
           "  --screenshot FILE  when the frames have run, write the last frame to FILE as PNG\n"
           "                     (headless: drawn offscreen on the GPU renderer)\n"
           "  --demo-scene       show the renderer's demo scene\n"
           "  --demo-gui         show the gallery of the GUI kit's widgets\n";
}

}  // namespace morvi::platform
