// The desktop entry: reads the command line, opens the window (or runs
// headless) and runs the game's release entry until it quits, or one of the
// demos (--demo-scene, --demo-gui).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainAbstract.h"
#include "controller/MainMobileRelease.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GStageStart.h"
#include "gui/GuiGallery.h"
#include "localisation/Localization.h"
#include "platform/audio/FakeAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/net/HttpClient.h"
#include "platform/render/DemoScene.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/render/SdlPngFile.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/SdlRuntime.h"
#include "platform/text/TtfTextEngine.h"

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

// The GUI kit's widgets under the in-game stage's camera (--demo-gui); the
// gallery loads its atlases and builds itself once they are in.
int runGuiGallery(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
                  const platform::CommandLine& options, const std::function<void(std::int64_t)>& loop,
                  const std::function<void(std::function<void()>)>& drawEachFrame) {
    runtime.stage().frameRate(foundation::Constants::_FRAME_RATE);
    foundation::GlobalStage hub(&runtime.stage());
    renderer.failed.add([&runtime](const std::string&) {
        std::fprintf(stderr, "morvi: cannot draw, so the gallery stops\n");
        runtime.exit(1);
    });
    platform::TtfTextEngine textEngine;
    gstage::GStageII* stage = nullptr;
    std::unique_ptr<gui::GuiGallery> gallery;
    auto stageStart = std::make_unique<gstage::GStageStart>(
        renderer, runtime, hub,
        [&](bool useAdvancedFilter) { fonts::GFont::_init(useAdvancedFilter, textEngine, renderer.textures()); });
    stageStart->SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.add([&] {
        stage = stageStart->_gStageInGame();
        const double zoom = std::min(runtime.stage().width() / double(foundation::Constants::_DEFAULT_WIDTH),
                                     runtime.stage().height() / double(foundation::Constants::_DEFAULT_HEIGHT));
        stage->_zoom(zoom);
        stage->x(0);
        stage->y(0);
        gallery = std::make_unique<gui::GuiGallery>(runtime, renderer, textEngine, hub, zoom);
    });
    stageStart->_init(runtime.stage().width(), runtime.stage().height());
    if (!renderer.running()) {
        hub._dispose();
        return 1;
    }
    drawEachFrame([&renderer, &stage] {
        if (stage) stage->_update();
        renderer.update();
        renderer.render();
    });

    loop(options.frames);

    int code = runtime.exitCode();
    if (gallery && gallery->failed()) {
        std::fprintf(stderr, "morvi: the gallery's atlases did not load\n");
        code = 1;
    }
    if (screenshotFrom && renderer.running() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    drawEachFrame(nullptr);
    gallery.reset();
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    stageStart.reset();
    hub._dispose();
    return code;
}

// The renderer's demo scene (--demo-scene): the frame rate, the back key
// that ends it, and a renderer that draws every frame.
int runDemoScene(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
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
    platform::DemoScene demo(renderer, runtime.stage().width(), runtime.stage().height());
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

// The game: the release entry runs the whole start-up and then the main
// loop, drawing during its own frames. When the frames of --frames run out
// the game ends as if its window closed, so its stores are written.
int runRelease(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
               const platform::CommandLine& options, const std::function<void(std::int64_t)>& loop,
               const std::function<void(std::function<void()>)>& drawEachFrame) {
    renderer.failed.add([&runtime](const std::string&) {
        std::fprintf(stderr, "morvi: cannot draw, so the game stops\n");
        runtime.exit(1);
    });
    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder pictureDecoder;
    // Headless runs play on silent stand-in channels and stay offline.
    std::unique_ptr<platform::AudioDevice> audio;
    std::unique_ptr<platform::HttpClient> http;
    if (options.headless) {
        audio = std::make_unique<platform::FakeAudio>(runtime);
    } else {
        audio = std::make_unique<platform::SdlAudio>(runtime);
        http = std::make_unique<platform::HttpClient>(&runtime);
    }
    // A demo level plays on a throw-away profile unless a data folder is named.
    std::filesystem::path scratch;
    if (!options.demoLevel.empty() && options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvi-demo-XXXXXX").string();
        if (mkdtemp(pattern.data())) scratch = pattern;
        else std::fprintf(stderr, "morvi: no scratch folder for the demo level; the default stores are used\n");
    }
    auto game = std::make_unique<controller::MainMobileRelease>(app::MainAbstract::Host{
        runtime, renderer, textEngine, pictureDecoder, scratch, audio.get(), http.get(), &options});
    // Nothing is drawn between the frames: the game renders in them.
    drawEachFrame([] {});

    loop(options.frames);

    if (!runtime.exitRequested()) game->_quitNow();
    int code = runtime.exitCode();
    if (game->_getStartupError()) code = 1;
    if (screenshotFrom && renderer.running() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    drawEachFrame(nullptr);
    game.reset();
    // The fields lean on the text engine and the registry, which go first.
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    return code;
}

int runGame(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
            const platform::CommandLine& options, const std::function<void(std::int64_t)>& loop,
            const std::function<void(std::function<void()>)>& drawEachFrame) {
    if (options.demoGui) return runGuiGallery(runtime, renderer, screenshotFrom, options, loop, drawEachFrame);
    if (options.demoScene) return runDemoScene(runtime, renderer, screenshotFrom, options, loop, drawEachFrame);
    return runRelease(runtime, renderer, screenshotFrom, options, loop, drawEachFrame);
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
