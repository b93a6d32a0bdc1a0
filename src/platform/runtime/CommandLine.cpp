/*
 * Reads the options in one pass into a settings object, then checks the combinations that only the
 * full set can show. The first problem found ends the parse with a message in error and no result;
 * on success error is left untouched. Options that take a value pull it through one helper, which
 * also moves the loop past it. Because the combination checks wait for the loop to end, the order
 * of options on the command line does not matter.
 */
#include "platform/runtime/CommandLine.h"

#include <charconv>
#include <set>
#include <utility>

namespace morvi::platform {

// The arguments must not include the program's own name, as it would be taken for an unknown
// option.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns the argument after the current one, or null with error filled in. Only a leading
        // double dash marks an option, so "-" passes as a value and "-5" reaches the number check
        // below.
        auto value = [&](const char* name) -> const std::string* {
            // The next option is no value: "--screenshot --headless" names no file.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            // Stepping i here makes the loop skip the value. The reference a still names the
            // option, so later messages can use it.
            return &args[++i];
        };
        // Short and unknown words are not recorded, so -h may be repeated. A repeated option is
        // refused even when both values agree, instead of letting the last one win.
        if (a.rfind("--", 0) == 0 && !seen.insert(a).second) {
            error = a + " is given twice";
            return std::nullopt;
        }
        if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Help does not stop the parse: a mistake in a later option still makes the whole call
            // fail.
            cl.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return std::nullopt;
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            // The end check refuses trailing text: "10x" parses as 10 but stops at the x. An empty
            // value or a number too large for 64 bits comes back as an error code.
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                error = "--frames needs a whole number of frames, 0 or more, not '" + *v + "'";
                return std::nullopt;
            }
            cl.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return std::nullopt;
            // An empty argument passes the helper, as it exists and does not start with a double
            // dash, so it is turned away here.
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
        } else if (a == "--size") {
            const std::string* v = value("--size");
            if (!v) return std::nullopt;
            // For "1280x720" the x is at 4, so the first number must fill characters 0 to 3 and
            // the second the rest.
            const auto x = v->find('x');
            int w = 0, h = 0;
            bool ok = x != std::string::npos;
            if (ok) {
                auto [e1, c1] = std::from_chars(v->data(), v->data() + x, w);
                auto [e2, c2] = std::from_chars(v->data() + x + 1, v->data() + v->size(), h);
                // Both numbers must use up their whole part, which refuses "1280x720x2", where the
                // second stops at another x, and "x720", where the first part is empty.
                ok = c1 == std::errc() && c2 == std::errc() && e1 == v->data() + x && e2 == v->data() + v->size();
            }
            // The bounds are inclusive and hold for each side alone: 160x120 passes, 159x120 does
            // not. The test of ok comes first because w and h may hold half a result when parsing
            // failed.
            if (!ok || w < 160 || h < 120 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels, from 160x120 to 8192x8192, not '" + *v + "'";
                return std::nullopt;
            }
            cl.width = w;
            cl.height = h;
        } else if (a == "--fullscreen") {
            cl.fullscreen = true;
        } else if (a == "--demo-effects") {
            // Effects take no value of their own; the skin that may go with them is matched up
            // after the loop.
            cl.demoEffects = true;
        } else if (a == "--demo-level" || a == "--skin" || a == "--demo-dialog" || a == "--script" ||
                   a == "--events" || a == "--record") {
            // These options share one branch because each just stores its text. A new one needs
            // its name both in the condition above and in the chain below, where the last else
            // takes whatever is left for record.
            const std::string* v = value(a.c_str());
            if (!v) return std::nullopt;
            // Refusing empty text here lets the checks after the loop read an empty string as an
            // option not given.
            if (v->empty()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // The text is kept as it came: whether the level, skin or dialog exists, or the file
            // can be opened, is not checked here.
            if (a == "--demo-level") cl.demoLevel = *v;
            else if (a == "--skin") cl.skin = *v;
            else if (a == "--demo-dialog") cl.demoDialog = *v;
            else if (a == "--script") cl.script = *v;
            else if (a == "--events") cl.events = *v;
            else cl.record = *v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // One developer view at a time, each in place of the game.
    const std::pair<bool, const char*> views[] = {{cl.demoScene, "--demo-scene"},
                                                  {cl.demoGui, "--demo-gui"},
                                                  {!cl.demoLevel.empty(), "--demo-level"},
                                                  {!cl.demoDialog.empty(), "--demo-dialog"},
                                                  {cl.demoEffects, "--demo-effects"}};
    // Holds the first view found. A second one ends the parse, and the message names the two in
    // the order of the table: "--demo-gui --demo-scene" is reported as --demo-scene and
    // --demo-gui.
    const char* view = nullptr;
    for (const auto& [asked, name] : views) {
        if (!asked) continue;
        if (view) {
            error = std::string(view) + " and " + name + " cannot run together: one developer view at a time";
            return std::nullopt;
        }
        view = name;
    }
    // Checked once all options are in, so "--skin CANDY --demo-level 3" is as good as the other
    // way round. A skin beside --demo-dialog alone is refused.
    if (!cl.skin.empty() && cl.demoLevel.empty() && !cl.demoEffects) {
        error = "--skin is the skin of --demo-level or --demo-effects; give one of them";
        return std::nullopt;
    }
    if (cl.fullscreen && cl.headless) {
        error = "--fullscreen needs a window; --headless has none";
        return std::nullopt;
    }
    return cl;
}

// Written by hand, apart from the parser: an option added to or changed in parse must be changed
// here too. The text is one literal that lives as long as the program, so callers must not free
// it.
const char* CommandLine::usage() {
    return "usage: morvi [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE] [--size WxH]\n"
           "             [--fullscreen] [--script FILE] [--events FILE] [--record FILE]\n"
           "             [--demo-scene | --demo-gui | --demo-level ID [--skin SKIN] | --demo-dialog NAME[:LANG]\n"
           "              | --demo-effects [--skin SKIN]]\n"
           "  --headless         run without a window (virtual clock, no input)\n"
           "  --frames N         run N frames, then exit 0\n"
           "  --data-dir DIR     keep the player's stores in DIR instead of $XDG_DATA_HOME/morvi\n"
           "  --screenshot FILE  when the frames have run, write the last frame to FILE as PNG\n"
           "                     (headless: drawn offscreen on the GPU renderer)\n"
           "  --size WxH         the window's (or the headless drawing area's) size in pixels\n"
           "  --fullscreen       start in a borderless full-screen window (F11 or Alt+Enter toggle it)\n"
           "  --script FILE      play the input script FILE on the frame clock\n"
           "  --events FILE      write game events to FILE as JSON lines ('-': standard output)\n"
           "  --record FILE      write the player's input to FILE as a script\n"
           "  --demo-scene       show the renderer's demo scene\n"
           "  --demo-gui         show the gallery of the GUI kit's widgets\n"
           "  --demo-level ID    start straight into level ID of the shipped levels\n"
           "  --skin SKIN        the skin of --demo-level or --demo-effects\n"
           "                     (CLASSIC, POOP, CANDY, ALIEN, SHAPES, TECHNIC)\n"
           "  --demo-dialog NAME[:LANG]\n"
           "                     open one dialog over the menu background, in LANG (en, sk, cs, ru)\n"
           "  --demo-effects     show the effects one after another\n";
}

}  // namespace morvi::platform
