// Frame cost of the busiest moment of play: the largest chain of the
// shipped levels (found by the rules' own simulation of every level's best
// way) in flight, in the classic skin, on the whole game started headless
// with its level open through --demo-level. Two renderers in the same run:
// the null renderer gives the game's own CPU time per frame (update, scene
// walk, draw list); the GPU renderer offscreen on Mesa adds the GL
// submission. Counters: ms per frame of each, their share of the 25 ms
// budget, and draw calls per frame. Reports, never asserts.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BusiestChain.h"
#include "controller/MainMobileRelease.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"

namespace {

using namespace morvi;
using foundation::Constants;

class Game : public controller::MainMobileRelease {
public:
    using MainMobileRelease::MainMobileRelease;
    bool started() const { return m_initialized; }
    bool calculating() { return m_gameCoreMediator && m_gameCoreMediator->_getGameEngine()._isCalculating(); }
};

void tapCell(platform::HeadlessRuntime& runtime, std::int32_t x, std::int32_t y) {
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    runtime.pointerDown(Constants::_getPixelX(x) / zoom, Constants::_getPixelY(y) / zoom);
    runtime.step();
    runtime.pointerUp(Constants::_getPixelX(x) / zoom, Constants::_getPixelY(y) / zoom);
    runtime.step();
}

void chainInFlight(benchmark::State& state, bool gpu) {
    const bench::BusiestChain& level = bench::busiestChain(MORVI_LEVELS_DIR);
    if (level.id.empty()) {
        state.SkipWithError("no shipped level found");
        return;
    }
    setenv("MORVI_ASSET_ROOT", MORVI_BUILD_ROOT, 1);
    const std::filesystem::path stores = std::filesystem::temp_directory_path() / "morvi-bench-present";
    std::filesystem::remove_all(stores);
    platform::HeadlessRuntime runtime;
    std::unique_ptr<platform::Renderer> renderer;
    if (gpu) {
        std::string error;
        auto offscreen = platform::GlesRenderer::offscreen(runtime.stage(), runtime.stage().width(),
                                                           runtime.stage().height(), error);
        if (!offscreen) {
            state.SkipWithError(("no GPU renderer: " + error).c_str());
            return;
        }
        renderer = std::move(offscreen);
    } else {
        renderer = std::make_unique<platform::NullRenderer>(runtime.stage());
    }
    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder decoder;
    platform::CommandLine options;
    options.headless = true;
    options.demoLevel = level.id;
    options.skin = "CLASSIC";
    auto game = std::make_unique<Game>(
        app::MainAbstract::Host{runtime, *renderer, textEngine, decoder, stores, nullptr, nullptr, &options});
    for (int i = 0; i < 100000 && !game->started() && !game->_getStartupError(); ++i) runtime.step();
    if (game->_getStartupError()) {
        state.SkipWithError(game->_getStartupError()->c_str());
        return;
    }
    runtime.step(60);
    double frames = 0, drawCalls = 0;
    double seconds = 0;
    // One pass: the level is played once up to its busiest chain.
    for (auto _ : state) {
        // The taps before the busiest one, each played out, then the busiest.
        state.PauseTiming();
        for (std::size_t i = 0; i + 1 < level.taps.size(); ++i) {
            tapCell(runtime, level.taps[i].x, level.taps[i].y);
            for (int f = 0; f < 4000 && game->calculating(); ++f) runtime.step();
            runtime.step(15);
        }
        tapCell(runtime, level.taps.back().x, level.taps.back().y);
        state.ResumeTiming();
        for (int f = 0; f < 4000 && game->calculating(); ++f) {
            const auto start = std::chrono::steady_clock::now();
            runtime.step();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            drawCalls += static_cast<double>(renderer->lastFrame().numDrawCalls());
            ++frames;
        }
    }
    const double msPerFrame = frames > 0 ? seconds * 1000 / frames : 0;
    state.SetLabel(level.id + ", tap " + std::to_string(level.taps.size()) + ", a move of " +
                   std::to_string(level.combo) + " frames");
    state.counters["frames"] = frames;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["budget_share"] = msPerFrame / 25.0;
    state.counters["draw_calls"] = frames > 0 ? drawCalls / frames : 0;
    game.reset();
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    std::filesystem::remove_all(stores);
}

void BM_BusiestChainGameCpu(benchmark::State& state) { chainInFlight(state, false); }
void BM_BusiestChainWithGlSubmission(benchmark::State& state) { chainInFlight(state, true); }

}  // namespace

BENCHMARK(BM_BusiestChainGameCpu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusiestChainWithGlSubmission)->Iterations(1)->Unit(benchmark::kMillisecond);
