// Start-up of the whole game, headless on the null renderer over the built
// assets, from construction to the end of the queued steps (the main menu
// on screen). The virtual clock makes the start-up's own timed waits (store
// ready, GPU step, atlas pauses, the queue's frame delays) cost nothing, so
// the time is the start-up's work. Reports the frames and virtual
// milliseconds it took and the peak resident memory after it.
//
// The GPU case draws every frame on the offscreen GL renderer (Mesa's
// llvmpipe without a GPU), as a window does: the atlas pages' pixel copies
// go once uploaded, and what stays is reported apart: "page_copies_MB" (CPU
// copies still held), "resident_MB" after the menu stands. Under llvmpipe the
// driver keeps every texture in process memory too (about the size of the
// pages, 98 MB at full quality); on a real GPU that part is video memory.
//
// One start-up per process: the localisation service keeps every field it
// bound for the run, so a second start-up in one process is not the first.
// Run each case alone (--benchmark_filter). The sound case loads every
// sound through SDL_mixer, on the silent driver unless SDL_AUDIODRIVER
// names another.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "controller/MainMobileRelease.h"
#include "fonts/GFont.h"
#include "platform/audio/SdlAudio.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"

namespace {

using namespace morvi;

class TimedRelease : public controller::MainMobileRelease {
public:
    using MainMobileRelease::MainMobileRelease;
    bool started() const { return m_initialized; }
};

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

enum class Drawing { None, Gpu };

void startUp(benchmark::State& state, bool withSound, Drawing drawing = Drawing::None) {
    setenv("MORVI_ASSET_ROOT", MORVI_BUILD_ROOT, 1);
    const std::filesystem::path stores = std::filesystem::temp_directory_path() / "morvi-bench-startup";
    std::filesystem::remove_all(stores);
    platform::HeadlessRuntime runtime;
    std::unique_ptr<platform::Renderer> rendererOwned;
    if (drawing == Drawing::Gpu) {
        std::string error;
        rendererOwned = platform::GlesRenderer::offscreen(runtime.stage(), runtime.stage().width(),
                                                          runtime.stage().height(), error);
        if (!rendererOwned) {
            state.SkipWithError(("no offscreen GL renderer: " + error).c_str());
            return;
        }
    } else {
        rendererOwned = std::make_unique<platform::NullRenderer>(runtime.stage());
    }
    platform::Renderer& renderer = *rendererOwned;

    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder decoder;
    std::unique_ptr<platform::SdlAudio> audio;
    if (withSound) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = std::make_unique<platform::SdlAudio>(runtime);
    }
    std::unique_ptr<TimedRelease> game;
    std::int64_t frames = 0;
    for (auto _ : state) {
        game = std::make_unique<TimedRelease>(
            app::MainAbstract::Host{runtime, renderer, textEngine, decoder, stores, audio.get()});
        while (!game->started() && !game->_getStartupError() && frames < 100000) {
            runtime.step();
            ++frames;
        }
    }
    if (game->_getStartupError()) state.SkipWithError(game->_getStartupError()->c_str());
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["virtual_ms"] = static_cast<double>(runtime.getTimer());
    // A few more frames, as the menu stands, for pages drawn first there.
    for (int i = 0; i < 10 && game->started(); ++i) runtime.step();
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["page_copies_MB"] = static_cast<double>(renderer.textures().pixelBytesHeld()) / (1024.0 * 1024.0);
    game.reset();
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    std::filesystem::remove_all(stores);
}

void BM_StartupToMainMenu(benchmark::State& state) { startUp(state, false); }
void BM_StartupToMainMenuWithSound(benchmark::State& state) { startUp(state, true); }
void BM_StartupToMainMenuDrawnOnTheGpu(benchmark::State& state) { startUp(state, false, Drawing::Gpu); }
BENCHMARK(BM_StartupToMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupToMainMenuWithSound)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupToMainMenuDrawnOnTheGpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
