// The desktop entry: reads the command line, opens the window (or runs
// headless) and runs the frame loop until the game quits.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/SdlRuntime.h"

using namespace morvi;

namespace {

// What the game does until the application base stands on it: the frame
// rate, the back key and closing the window.
int runGame(platform::Runtime& runtime, const std::function<void(std::int64_t)>& loop, std::int64_t frames) {
    runtime.stage().frameRate(foundation::Constants::_FRAME_RATE);
    foundation::GlobalStage hub(&runtime.stage());
    foundation::EventCallback onKey([&runtime](const platform::StageEvent& e) {
        if (e.keyCode == platform::StageEvent::BACK_KEY) runtime.exit(0);
    });
    hub._addEventListener(platform::StageEvent::KEY_DOWN, onKey);
    loop(frames);
    hub._dispose();
    return runtime.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = platform::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "morvi: %s (try --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(platform::CommandLine::usage(), stdout);
        return 0;
    }
    if (!options->dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options->dataDir, ec);
        if (ec || !std::filesystem::is_directory(options->dataDir)) {
            std::fprintf(stderr, "morvi: cannot use '%s' as the data folder\n", options->dataDir.c_str());
            return 2;
        }
        setenv("MORVI_DATA_DIR", options->dataDir.c_str(), 1);
    }

    if (options->headless) {
        platform::HeadlessRuntime runtime;
        return runGame(runtime, [&](std::int64_t n) { runtime.run(n, n < 0); }, options->frames);
    }
    auto runtime = platform::SdlRuntime::create(platform::SdlRuntime::Options{}, error);
    if (!runtime) {
        std::fprintf(stderr,
                     "morvi: no display to open a window on (%s); run with --headless [--frames N] instead\n",
                     error.c_str());
        return 1;
    }
    return runGame(*runtime, [&](std::int64_t n) { runtime->run(n); }, options->frames);
}
