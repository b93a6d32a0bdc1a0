// The desktop entry: reads the command line, opens the window (or runs
// headless), starts the renderer and runs the frame loop until the game quits.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "platform/render/DemoScene.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPngFile.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/SdlRuntime.h"

using namespace morvi;

namespace {

// The scene as the last frame left it, drawn once more, read back and
// written as a window shows it (what an erase left transparent is black).
bool writeScreenshot(platform::GlesRenderer& renderer, const std::string& path) {
    renderer.render();
    platform::Picture picture;
    if (!renderer.readPixels(picture)) {
        std::fprintf(stderr, "morvi: cannot read the frame back for the screenshot\n");
        return false;
    }
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c)
            picture.rgba[i + c] = static_cast<std::uint8_t>((picture.rgba[i + c] * picture.rgba[i + 3] + 127) / 255);
        picture.rgba[i + 3] = 255;
    }
    std::string error;
    if (!platform::SdlPngFile::write(path, picture, error)) {
        std::fprintf(stderr, "morvi: cannot write the screenshot '%s': %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// What the game does until the application base stands on it: the frame
// rate, the back key, closing the window, and a renderer that draws every
// frame (the demo scene, or the empty stage). The application base will call
// the renderer's update and render from its own main update instead.
int runGame(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
            const platform::CommandLine& options, const std::function<void(std::int64_t)>& loop,
            const std::function<void(std::function<void()>)>& drawEachFrame) {
    runtime.stage().frameRate(foundation::Constants::_FRAME_RATE);
    foundation::GlobalStage hub(&runtime.stage());
    foundation::EventCallback onKey([&runtime](const platform::StageEvent& e) {
        if (e.keyCode == platform::StageEvent::BACK_KEY) runtime.exit(0);
    });
    hub._addEventListener(platform::StageEvent::KEY_DOWN, onKey);

    renderer.failed.add([&runtime](const std::string&) {
        std::fprintf(stderr, "morvi: cannot draw, so the game stops\n");
        runtime.exit(1);
    });
    renderer.start(platform::RendererConfig{{}, 0x0A3861});
    if (!renderer.running()) {
        hub._dispose();
        return 1;
    }
    std::unique_ptr<platform::DemoScene> demo;
    if (options.demoScene)
        demo = std::make_unique<platform::DemoScene>(renderer, runtime.stage().width(), runtime.stage().height());
    drawEachFrame([&renderer] {
        renderer.update();
        renderer.render();
    });

    loop(options.frames);

    int code = runtime.exitCode();
    if (screenshotFrom && renderer.running() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    drawEachFrame(nullptr);
    hub._dispose();
    return code;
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
        std::unique_ptr<platform::Renderer> renderer;
        platform::GlesRenderer* gles = nullptr;
        if (!options->screenshot.empty()) {
            auto offscreen = platform::GlesRenderer::offscreen(runtime.stage(), runtime.stage().width(),
                                                               runtime.stage().height(), error);
            if (!offscreen) {
                std::fprintf(stderr, "morvi: no GPU renderer to draw the screenshot with (%s)\n", error.c_str());
                return 1;
            }
            gles = offscreen.get();
            renderer = std::move(offscreen);
        } else {
            renderer = std::make_unique<platform::NullRenderer>(runtime.stage());
        }
        platform::SlotId drawSlot = 0;
        return runGame(
            runtime, *renderer, gles, *options, [&](std::int64_t n) { runtime.run(n, n < 0); },
            [&](std::function<void()> draw) {
                runtime.stage().enterFrame().remove(drawSlot);
                if (draw) drawSlot = runtime.stage().enterFrame().add(std::move(draw));
            });
    }
    auto runtime = platform::SdlRuntime::create(platform::SdlRuntime::Options{}, error);
    if (!runtime) {
        std::fprintf(stderr,
                     "morvi: no display to open a window on (%s); run with --headless [--frames N] instead\n",
                     error.c_str());
        return 1;
    }
    auto renderer = platform::GlesRenderer::forWindow(runtime->stage(), runtime->nativeWindow());
    return runGame(
        *runtime, *renderer, options->screenshot.empty() ? nullptr : renderer.get(), *options,
        [&](std::int64_t n) { runtime->run(n); },
        [&](std::function<void()> draw) { runtime->setPresentHook(std::move(draw)); });
}
