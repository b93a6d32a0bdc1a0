// The game's cost in a real window: the release game on the SDL runtime,
// drawn by the GPU renderer into its window (under Xvfb: Mesa's llvmpipe),
// with the SDL sound device (silent when there is none), offline, on a
// throw-away profile. One scene per process, so that what one scene left on
// the heap never counts for the next:
//
//   bench_window menu   the start-up, then the main menu standing
//   bench_window rest   the start-up into the level of the busiest chain, standing
//   bench_window chain  the same level played by its best way up to the busiest
//                       chain, measured while that chain runs
//
// Frames are paced at 40 a second as the game paces them; a frame's busy
// time is the whole of it: input, timers, the game's update, the drawing
// and the buffer swap. Printed, one "name value" a line:
//   loading_max_ms, loading_over_60ms   the start-up's frames: the longest, and how many passed 60 ms
//   loading_long_frames   those frames, as number:ms
//   busy_median_ms, busy_p95_ms, busy_max_ms   the scene's frames
//   cpu_percent   the process's CPU time (every thread: the driver's too) over the scene's wall time
//   rss_mib, rss_anon_mib, rss_file_mib   resident memory at the scene's end (VmRSS and its parts)
//   page_copies_mib   the pixel copies texture pages still hold beside the driver's
// bench/window.sh runs it under Xvfb (when there is no display) a few times
// and prints min and median of each figure. Reports, never asserts.

#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BusiestChain.h"
#include "controller/MainMobileRelease.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "platform/audio/SdlAudio.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/SdlRuntime.h"
#include "platform/text/TtfTextEngine.h"

namespace {

using namespace morvi;
using foundation::Constants;
using Clock = std::chrono::steady_clock;

class Game : public controller::MainMobileRelease {
public:
    using MainMobileRelease::MainMobileRelease;
    bool started() const { return m_initialized; }
    bool calculating() { return m_gameCoreMediator && m_gameCoreMediator->_getGameEngine()._isCalculating(); }
};

// Runs frames on the game's 40 a second and keeps each one's busy time.
class Pacer {
public:
    explicit Pacer(platform::SdlRuntime& runtime) : m_runtime(runtime), m_next(Clock::now()) {}

    double frame() {
        std::this_thread::sleep_until(m_next);
        const auto start = Clock::now();
        m_runtime.run(1);
        const auto end = Clock::now();
        m_next += std::chrono::milliseconds(25);
        if (m_next < end) m_next = end;  // late: no racing to catch up
        return std::chrono::duration<double, std::milli>(end - start).count();
    }

private:
    platform::SdlRuntime& m_runtime;
    Clock::time_point m_next;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double statusMib(const char* key) {
    std::ifstream status("/proc/self/status");
    const std::size_t n = std::strlen(key);
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, n, key) == 0) return std::stod(line.substr(n)) / 1024.0;
    return 0;
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void tapCell(platform::SdlRuntime& runtime, Pacer& pacer, std::int32_t x, std::int32_t y) {
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    const double sx = Constants::_getPixelX(x) / zoom, sy = Constants::_getPixelY(y) / zoom;
    runtime.injectInput(platform::StageEvent{platform::StageEvent::MOUSE_DOWN, sx, sy, 0, 0, {}});
    pacer.frame();
    runtime.injectInput(platform::StageEvent{platform::StageEvent::MOUSE_UP, sx, sy, 0, 0, {}});
    pacer.frame();
}

int usage() {
    std::fprintf(stderr, "usage: bench_window menu|rest|chain [--frames N] [--size WxH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string scene = argv[1];
    if (scene != "menu" && scene != "rest" && scene != "chain") return usage();
    int frames = 400, width = 1280, height = 720;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--size") != 0 || std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2)
            return usage();
    }

    setenv("MORVI_ASSET_ROOT", MORVI_BUILD_ROOT, 1);
    const std::filesystem::path stores =
        std::filesystem::temp_directory_path() / ("morvi-bench-window-" + std::to_string(getpid()));
    std::filesystem::remove_all(stores);
    std::filesystem::create_directories(stores);

    const bench::BusiestChain* chain = nullptr;
    platform::CommandLine options;
    if (scene != "menu") {
        chain = &bench::busiestChain(MORVI_LEVELS_DIR);
        if (chain->id.empty()) {
            std::fprintf(stderr, "bench_window: no shipped level found\n");
            return 1;
        }
        options.demoLevel = chain->id;
        options.skin = "CLASSIC";
    }

    std::string error;
    platform::SdlRuntime::Options window;
    window.width = width;
    window.height = height;
    auto runtime = platform::SdlRuntime::create(window, error);
    if (!runtime) {
        std::fprintf(stderr, "bench_window: no window (%s); run it through bench/window.sh\n", error.c_str());
        return 1;
    }
    auto renderer = platform::GlesRenderer::forWindow(runtime->stage(), runtime->nativeWindow());
    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder decoder(renderer.get());
    platform::SdlAudio audio(*runtime);
    auto game = std::make_unique<Game>(
        app::MainAbstract::Host{*runtime, *renderer, textEngine, decoder, stores, &audio, nullptr, &options});
    runtime->setPresentHook([] {});

    Pacer pacer(*runtime);
    std::vector<double> loading;
    while (!game->started() && !game->_getStartupError() && !runtime->exitRequested() && loading.size() < 4000)
        loading.push_back(pacer.frame());
    if (!game->started()) {
        std::fprintf(stderr, "bench_window: the game did not start: %s\n",
                     game->_getStartupError() ? game->_getStartupError()->c_str() : "no main menu in time");
        return 1;
    }
    // The start logo, the title's entry and the level's own entry settle first.
    for (int i = 0; i < 120; ++i) pacer.frame();
    if (scene == "chain") {
        for (std::size_t i = 0; i + 1 < chain->taps.size(); ++i) {
            tapCell(*runtime, pacer, chain->taps[i].x, chain->taps[i].y);
            for (int f = 0; f < 4000 && game->calculating(); ++f) pacer.frame();
            for (int f = 0; f < 15; ++f) pacer.frame();
        }
        tapCell(*runtime, pacer, chain->taps.back().x, chain->taps.back().y);
    }

    std::vector<double> busy;
    const double cpuStart = cpuSeconds();
    const auto wallStart = Clock::now();
    if (scene == "chain") {
        for (int f = 0; f < 4000 && game->calculating(); ++f) busy.push_back(pacer.frame());
    } else {
        for (int f = 0; f < frames; ++f) busy.push_back(pacer.frame());
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    const double cpu = cpuSeconds() - cpuStart;

    std::printf("scene %s\n", scene.c_str());
    if (chain) std::printf("level %s\n", chain->id.c_str());
    std::printf("renderer %s\n", renderer->description().c_str());
    std::printf("loading_frames %zu\n", loading.size());
    std::printf("loading_max_ms %.1f\n", loading.empty() ? 0.0 : *std::max_element(loading.begin(), loading.end()));
    std::printf("loading_over_60ms %zd\n", std::count_if(loading.begin(), loading.end(), [](double ms) { return ms > 60; }));
    std::printf("loading_long_frames");
    for (std::size_t i = 0; i < loading.size(); ++i)
        if (loading[i] > 60) std::printf(" %zu:%.0f", i + 1, loading[i]);
    std::printf("\n");
    std::printf("frames %zu\n", busy.size());
    std::printf("busy_median_ms %.2f\n", percentile(busy, 0.5));
    std::printf("busy_p95_ms %.2f\n", percentile(busy, 0.95));
    std::printf("busy_max_ms %.2f\n", busy.empty() ? 0.0 : *std::max_element(busy.begin(), busy.end()));
    std::printf("cpu_percent %.0f\n", wall > 0 ? 100.0 * cpu / wall : 0.0);
    std::printf("rss_mib %.0f\n", statusMib("VmRSS:"));
    std::printf("rss_anon_mib %.0f\n", statusMib("RssAnon:"));
    std::printf("rss_file_mib %.0f\n", statusMib("RssFile:"));
    std::printf("page_copies_mib %.1f\n",
                static_cast<double>(renderer->textures().pixelBytesHeld()) / (1024.0 * 1024.0));

    game->_quitNow();
    game.reset();
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    std::filesystem::remove_all(stores);
    return 0;
}
