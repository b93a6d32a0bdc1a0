// The story video as the window plays it, into a 1280 x 720 offscreen target:
// each iteration is one game frame (the runtime's frame, the plane taking its
// due picture into the texture, the drawing, the wait for the GPU). The
// decoder runs ahead on its own thread meanwhile; its time is not in the
// frame. Counters: "budget" = a frame's wall time as a share of the 25 ms
// budget, "peakMB" = the process's peak resident memory, "videoMB" = the most
// memory the playback held beyond the renderer's own. The second case draws
// with the null renderer: the main thread's own cost without the GPU.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/FakeAudio.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/video/FfmpegStageVideo.h"

namespace {

using namespace morvi::platform;

constexpr int WIDTH = 1280, HEIGHT = 720;

// A line of /proc/self/status in MB: "VmHWM:" the peak, "VmRSS:" now.
double residentMB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

template <class MakeRenderer>
void playFrames(benchmark::State& state, MakeRenderer make, bool gpu) {
    HeadlessRuntime::Options options;
    options.width = WIDTH;
    options.height = HEIGHT;
    HeadlessRuntime runtime(options);
    std::string error;
    std::unique_ptr<Renderer> renderer = make(runtime.stage(), error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->start({});
    FakeAudio audio(runtime);
    FfmpegStageVideo plane(runtime, *renderer, &audio);
    const double before = residentMB("VmRSS:");
    double most = before;
    std::unique_ptr<VideoStream> stream;
    bool playing = false;
    auto restart = [&] {
        stream = plane.attachStream(IntRect{0, 0, WIDTH, HEIGHT});
        playing = false;
        stream->playStart.add([&] { playing = true; });
        stream->play(MORVI_STORY_VIDEO);
        for (int i = 0; i < 4000 && !playing; ++i) {
            runtime.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    restart();
    if (!playing) {
        state.SkipWithError("the story video did not start");
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runtime.step();
        renderer->render();
        if (gpu) static_cast<GlesRenderer&>(*renderer).finish();
        if (!playing || plane.stats().framesDecoded > 1000 || state.iterations() % 64 == 0) {
            state.PauseTiming();
            most = std::max(most, residentMB("VmRSS:"));
            if (!playing || plane.stats().framesDecoded > 1000) restart();
            state.ResumeTiming();
        }
    }
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Wall time, restarts included: they are rare and the decoder's start is part of playing.
    state.counters["budget"] = wallMs / static_cast<double>(state.iterations()) / 25.0;
    state.counters["peakMB"] = residentMB("VmHWM:");
    state.counters["videoMB"] = most - before;
}

void BM_VideoFrameGpu(benchmark::State& state) {
    playFrames(
        state,
        [](Stage& stage, std::string& error) -> std::unique_ptr<Renderer> {
            return GlesRenderer::offscreen(stage, WIDTH, HEIGHT, error);
        },
        true);
}

void BM_VideoFrameNoGpu(benchmark::State& state) {
    playFrames(
        state, [](Stage& stage, std::string&) -> std::unique_ptr<Renderer> { return std::make_unique<NullRenderer>(stage); },
        false);
}

}  // namespace

BENCHMARK(BM_VideoFrameGpu)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_VideoFrameNoGpu)->Unit(benchmark::kMillisecond)->MinTime(3);
