// The desktop entry: reads the command line, opens the window (or runs
// headless) and runs the game's release entry until it quits, or one of the
// demos (--demo-scene, --demo-gui).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "app/MainAbstract.h"
#include "controller/DemoRegistry.h"
#include "controller/MainMobileRelease.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GStageStart.h"
#include "gui/GuiGallery.h"
#include "localisation/Localization.h"
#include "platform/audio/FakeAudio.h"
#include "platform/audio/SdlAudio.h"
#include "platform/data/RegularFile.h"
#include "platform/debug/debugLog.h"
#include "platform/net/HttpClient.h"
#include "platform/render/DemoScene.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/render/SdlPngFile.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/ExitSignals.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/InputRecorder.h"
#include "platform/runtime/InputScript.h"
#include "platform/runtime/ScriptPlayer.h"
#include "platform/runtime/SdlRuntime.h"
#include "platform/storage/LocalStore.h"
#include "platform/text/TtfTextEngine.h"
#include "platform/video/FfmpegStageVideo.h"

using namespace morvi;

namespace {

// The scene as the last frame left it, drawn once more, read back and
// written as a window shows it (what an erase left transparent is black).
bool writeScreenshot(platform::GlesRenderer& renderer, const std::string& path) {
    // Callers turn a false from here into exit code 1, or hand it back to the script player as the
    // outcome of a shot.
    if (!renderer.running()) {
        std::fprintf(stderr, "morvi: no screenshot written to '%s': nothing was drawn yet (give it more --frames)\n",
                     path.c_str());
        return false;
    }
    renderer.render();
    platform::Picture picture;
    if (!renderer.readPixels(picture)) {
        std::fprintf(stderr, "morvi: cannot read the frame back for the screenshot\n");
        return false;
    }
    // Each pixel is four bytes with alpha last, and the colours are blended over black by scaling
    // them with alpha; the 127 rounds the division to the nearest value. A colour of 200 at alpha
    // 128 gives (25600 + 127) / 255 = 100, one at alpha 255 stays 200, and one at alpha 0 becomes
    // 0.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c)
            picture.rgba[i + c] = static_cast<std::uint8_t>((picture.rgba[i + c] * picture.rgba[i + 3] + 127) / 255);
        // Alpha becomes opaque only after the three colours are done, since each of them is scaled
        // by the old value.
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
    foundation::EventCallback onKey([&runtime](const platform::StageEvent& e) {
        if (e.keyCode == platform::StageEvent::BACK_KEY) runtime.exit(0);
    });
    hub._addEventListener(platform::StageEvent::KEY_DOWN, onKey);
    // The exit code set here is what runtime.exitCode() hands back after the loop, so a drawing
    // failure ends the run with 1.
    renderer.failed.add([&runtime](const std::string&) {
        platform::debugLog("renderer", "cannot draw, so the gallery stops");
        runtime.exit(1);
    });
    platform::TtfTextEngine textEngine;
    // Null until the font signal below fires, which is why the frame callback tests it before
    // updating.
    gstage::GStageII* stage = nullptr;
    std::unique_ptr<gui::GuiGallery> gallery;
    // The font callback holds references to the text engine and the renderer, so both have to
    // outlive this object.
    auto stageStart = std::make_unique<gstage::GStageStart>(
        renderer, runtime, hub,
        [&](bool useAdvancedFilter) { fonts::GFont::_init(useAdvancedFilter, textEngine, renderer.textures()); });
    // Connected before _init so that a signal raised during that call is not missed. The gallery
    // is built only here because it needs the zoom and the fonts.
    stageStart->SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.add([&] {
        stage = stageStart->_gStageInGame();
        // The smaller of the two ratios wins, so the whole default area fits the stage. A stage 2
        // times the default width but 1.5 times its height gets a zoom of 1.5, with room left over
        // at the side.
        const double zoom = std::min(runtime.stage().width() / double(foundation::Constants::_DEFAULT_WIDTH),
                                     runtime.stage().height() / double(foundation::Constants::_DEFAULT_HEIGHT));
        stage->_zoom(zoom);
        stage->x(0);
        stage->y(0);
        gallery = std::make_unique<gui::GuiGallery>(runtime, renderer, textEngine, hub, zoom);
    });
    stageStart->_init(runtime.stage().width(), runtime.stage().height());
    // A renderer that did not start would leave the loop with nothing to draw, so the run ends
    // here with code 1.
    if (!renderer.running()) {
        hub._dispose();
        return 1;
    }
    // The stage moves first, then the renderer takes up the changes, then it draws, so a frame
    // shows its own state and not the previous one. The stage pointer is captured by reference
    // because it may still be null now and is filled in later.
    drawEachFrame([&renderer, &stage] {
        if (stage) stage->_update();
        renderer.update();
        renderer.render();
    });

    loop(options.frames);

    // Copied into a local so that a failed gallery or screenshot below can still turn a clean exit
    // into 1.
    int code = runtime.exitCode();
    // The gallery pointer stays null if the loop ends before the font signal, hence the first
    // test.
    if (gallery && gallery->failed()) {
        platform::debugLog("gallery", "the gallery's atlases did not load");
        code = 1;
    }
    // Has to come before the teardown, because the screenshot renders the scene once more.
    if (screenshotFrom && !renderer.hasFailed() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    // The frame callback goes first, as it refers to locals of this function. The gallery follows,
    // ahead of the stage start whose stage it was built for. The font managers are static and
    // would otherwise outlive the text engine, which is a local here.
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
        platform::debugLog("renderer", "cannot draw, so the game stops");
        runtime.exit(1);
    });
    // The outcome is read through running() right after, since start returns nothing that is
    // looked at here.
    renderer.start(platform::RendererConfig{{}, 0x0A3861});
    if (!renderer.running()) {
        hub._dispose();
        return 1;
    }
    // Lives on this function's stack next to the frame callback, and so stays in place through the
    // loop and the screenshot, which draws the scene again.
    platform::DemoScene demo(renderer, runtime.stage().width(), runtime.stage().height());
    drawEachFrame([&renderer] {
        renderer.update();
        renderer.render();
    });
    loop(options.frames);
    int code = runtime.exitCode();
    if (screenshotFrom && !renderer.hasFailed() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    // The callback refers to the renderer, so it is taken off before this function returns and its
    // caller lets go of the renderer.
    drawEachFrame(nullptr);
    hub._dispose();
    return code;
}

// The game: the release entry runs the whole start-up and then the main
// loop, drawing during its own frames. When the frames of --frames run out
// the game ends as if its window closed, so its stores are written.
int runRelease(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
               const platform::CommandLine& options, const std::function<void(std::int64_t)>& loop,
               const std::function<void(std::function<void()>)>& drawEachFrame,
               const std::optional<platform::InputScript>& script, platform::GlesRenderer* gles) {
    renderer.failed.add([&runtime](const std::string&) {
        platform::debugLog("renderer", "cannot draw, so the game stops");
        runtime.exit(1);
    });
    platform::TtfTextEngine textEngine;
    platform::SdlPictureDecoder pictureDecoder(&renderer);
    // Headless runs play on silent stand-in channels and stay offline.
    std::unique_ptr<platform::AudioDevice> audio;
    // Stays null in a headless run, and the host below passes that null on to the game.
    std::unique_ptr<platform::HttpClient> http;
    if (options.headless) {
        audio = std::make_unique<platform::FakeAudio>(runtime);
    } else {
        audio = std::make_unique<platform::SdlAudio>(runtime);
        http = std::make_unique<platform::HttpClient>(&runtime);
    }
    // An events file that cannot be opened ends the run with 2, the code main also uses for bad
    // options, before the game exists.
    if (!options.events.empty()) {
        std::string why;
        if (!app::GameEvents::_open(options.events, runtime, why)) {
            std::fprintf(stderr, "morvi: %s\n", why.c_str());
            return 2;
        }
    }
    // Opened ahead of the game so that recording covers its start-up. If it fails, the events file
    // opened just above has to be closed here, because the normal close at the end is not reached.
    std::unique_ptr<platform::InputRecorder> recorder;
    if (!options.record.empty()) {
        std::string why;
        recorder = std::make_unique<platform::InputRecorder>(runtime, options.record, why);
        if (!recorder->opened()) {
            std::fprintf(stderr, "morvi: %s\n", why.c_str());
            app::GameEvents::_close();
            return 2;
        }
    }
    // The story video's plane: a window has one; a headless run has none, so
    // a showing there ends at once.
    std::unique_ptr<platform::FfmpegStageVideo> stageVideo;
    // The video is given the audio device as a bare pointer. Locals are destroyed in reverse
    // order, so declaring it after the audio makes it go first.
    if (!options.headless) {
        stageVideo = std::make_unique<platform::FfmpegStageVideo>(runtime, renderer, audio.get());
        runtime.stage().video(stageVideo.get());
    }
    // A demo level plays on a throw-away profile unless a data folder is named.
    std::filesystem::path scratch;
    // mkdtemp replaces the six X characters inside the string itself, so afterwards the pattern
    // holds the real folder name. On failure scratch stays empty, which also skips the removal at
    // the end.
    if (!options.demoLevel.empty() && options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvi-demo-XXXXXX").string();
        if (mkdtemp(pattern.data())) scratch = pattern;
        else platform::debugLog("demo", "no scratch folder for the demo level; the default stores are used");
    }
    // The host carries references and bare pointers to the locals above, so the game must be
    // destroyed before them; the explicit reset below sees to that.
    auto game = std::make_unique<controller::MainMobileRelease>(app::MainAbstract::Host{
        runtime, renderer, textEngine, pictureDecoder, scratch, audio.get(), http.get(), &options});
    std::unique_ptr<platform::ScriptPlayer> player;
    // The targets come from the game, so the player is set up after it and dropped before it. The
    // shot target uses gles and not screenshotFrom, because a script may take shots without
    // --screenshot; with no such renderer it returns false.
    if (script) {
        platform::ScriptPlayer::Targets targets = game->_scriptTargets();
        targets.shot = [gles](const std::string& file) { return gles && writeScreenshot(*gles, file); };
        player = std::make_unique<platform::ScriptPlayer>(runtime, *script, std::move(targets));
    }
    // Nothing is drawn between the frames: the game renders in them.
    drawEachFrame([] {});

    loop(options.frames);

    // The player goes while the game its targets came from is still alive.
    player.reset();
    recorder.reset();

    // Needed only when the frames ran out; if an exit was already requested, the game is not told
    // to quit a second time. The exit code is read afterwards, so a code set while quitting
    // counts.
    if (!runtime.exitRequested()) game->_quitNow();
    int code = runtime.exitCode();
    // A start-up error or a failed screenshot overrides whatever code the runtime holds, even 0.
    if (game->_getStartupError()) code = 1;
    if (screenshotFrom && !renderer.hasFailed() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    drawEachFrame(nullptr);
    // Follows the screenshot, which needs the game's scene, and precedes the removal of the
    // scratch folder the game was given for its stores.
    game.reset();
    app::GameEvents::_close();
    // The fields lean on the text engine and the registry, which go first.
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    // The error_code form does not throw, so a folder that cannot be deleted is left behind
    // without changing the exit code.
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    return code;
}

// Picks one of the three runs; with both demo options set, the gallery wins. screenshotFrom is
// non-null only with --screenshot, while gles is the renderer for shots asked for by a script, and
// only the release run receives it.
int runGame(platform::Runtime& runtime, platform::Renderer& renderer, platform::GlesRenderer* screenshotFrom,
            const platform::CommandLine& options, const std::function<void(std::int64_t)>& loop,
            const std::function<void(std::function<void()>)>& drawEachFrame,
            const std::optional<platform::InputScript>& script, platform::GlesRenderer* gles) {
    if (options.demoGui) return runGuiGallery(runtime, renderer, screenshotFrom, options, loop, drawEachFrame);
    if (options.demoScene) return runDemoScene(runtime, renderer, screenshotFrom, options, loop, drawEachFrame);
    return runRelease(runtime, renderer, screenshotFrom, options, loop, drawEachFrame, script, gles);
}

// The --script file, parsed before anything starts: a line that does not
// parse ends the run with its line number and exit code 2.
bool readScript(const std::string& file, std::optional<platform::InputScript>& script) {
    // A script is a small text: a FIFO or a device in its place would block or never end.
    constexpr std::size_t kMaxScriptBytes = 16u << 20;
    std::string text;
    // The limit passed in is 16 times 1,048,576, or 16,777,216 bytes.
    const platform::RegularFile::Result read = platform::RegularFile::read(file, kMaxScriptBytes, text);
    if (read != platform::RegularFile::Result::Read) {
        std::fprintf(stderr, "morvi: cannot read the script '%s': %s\n", file.c_str(),
                     platform::RegularFile::reason(read));
        return false;
    }
    std::int32_t line = 0;
    std::string why;
    // An empty result means a parse failure, with the line number and the reason filled in for the
    // message.
    script = platform::InputScript::parse(text, line, why);
    if (!script) {
        std::fprintf(stderr, "morvi: %s:%d: %s\n", file.c_str(), line, why.c_str());
        return false;
    }
    return true;
}

// Tells main whether a headless run needs a renderer that really draws; one shot action anywhere
// in the script is enough.
bool takesShots(const std::optional<platform::InputScript>& script) {
    if (!script) return false;
    for (const auto& action : script->actions())
        if (action.kind == platform::InputScript::Kind::Shot) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // The first argument is the program's own name and is left out. From here on main returns 2
    // for input it cannot use, 1 when a display or renderer is lacking, and otherwise the code of
    // the run.
    const auto options = platform::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "morvi: %s (try --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(platform::CommandLine::usage(), stdout);
        return 0;
    }
    // What the developer views name (a level, a skin, a dialog, a language)
    // is checked before anything starts.
    if (!controller::DemoRegistry::_check(*options, error)) {
        std::fprintf(stderr, "morvi: %s\n", error.c_str());
        return 2;
    }
    if (!options->dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options->dataDir, ec);
        // create_directories reports no error for a folder that is already there, so an existing
        // data folder passes. The second test makes sure that the path really is a folder, and
        // supplies the reason when there is no system error to quote.
        if (ec || !std::filesystem::is_directory(options->dataDir)) {
            const std::string why = ec ? ec.message() : "it is not a folder";
            std::fprintf(stderr, "morvi: cannot use '%s' as the data folder: %s\n", options->dataDir.c_str(),
                         why.c_str());
            return 2;
        }
        // The final 1 overwrites a value already in the environment, so the option beats an
        // inherited setting. It is set before either runtime is created.
        setenv("MORVI_DATA_DIR", options->dataDir.c_str(), 1);
    }

    std::optional<platform::InputScript> script;
    if (!options->script.empty() && !readScript(options->script, script)) return 2;

    platform::ExitSignals::install();

    if (options->headless) {
        // --size is the drawing area, as a device's screen would be.
        platform::HeadlessRuntime::Options area;
        // Both sides must be positive, otherwise the default area stays. The device's screen gets
        // the same size, so the two agree.
        if (options->width > 0 && options->height > 0) {
            area.width = area.device.screenWidth = options->width;
            area.height = area.device.screenHeight = options->height;
        }
        platform::HeadlessRuntime runtime(area);
        std::unique_ptr<platform::Renderer> renderer;
        platform::GlesRenderer* gles = nullptr;
        // A real offscreen renderer is made only if a picture will be asked for, by --screenshot
        // or by a script; other headless runs need no GPU.
        if (!options->screenshot.empty() || takesShots(script)) {
            auto offscreen = platform::GlesRenderer::offscreen(runtime.stage(), runtime.stage().width(),
                                                               runtime.stage().height(), error);
            if (!offscreen) {
                std::fprintf(stderr, "morvi: no GPU renderer to draw the screenshot with (%s)\n", error.c_str());
                return 1;
            }
            // The bare pointer is taken before the move, which leaves offscreen empty. It keeps
            // the concrete type that screenshots need, while renderer owns the object.
            gles = offscreen.get();
            renderer = std::move(offscreen);
        } else {
            renderer = std::make_unique<platform::NullRenderer>(runtime.stage());
        }
        // Kept outside the callback below so that the connection lasts from one call to the next
        // and can be replaced or cut.
        platform::Connection drawSlot;
        // The screenshot argument is null without --screenshot even if gles exists for a script,
        // so no final picture is written then. A negative frame count makes the second argument of
        // run true.
        return runGame(
            runtime, *renderer, options->screenshot.empty() ? nullptr : gles, *options,
            [&](std::int64_t n) { runtime.run(n, n < 0); },
            [&](std::function<void()> draw) {
                // The old connection is cut first, so at most one draw callback is attached;
                // passing nullptr just detaches it.
                drawSlot.disconnect();
                if (draw) drawSlot = runtime.stage().enterFrame().connect(std::move(draw));
            },
            script, gles);
    }
    platform::SdlRuntime::Options window;
    window.width = options->width;
    window.height = options->height;
    window.fullscreen = options->fullscreen;
    window.settingsFolder = platform::LocalStore::defaultFolder();
    auto runtime = platform::SdlRuntime::create(window, error);
    if (!runtime) {
        std::fprintf(stderr,
                     "morvi: no display to open a window on (%s); run with --headless [--frames N] instead\n",
                     error.c_str());
        return 1;
    }
    // Created after the runtime whose stage and window it uses, and therefore destroyed before it.
    auto renderer = platform::GlesRenderer::forWindow(runtime->stage(), runtime->nativeWindow());
    if (options->fullscreen) runtime->setFullScreen(true);
    // A windowed run always has a renderer that can serve script shots, so it is passed as gles
    // regardless of --screenshot.
    return runGame(
        *runtime, *renderer, options->screenshot.empty() ? nullptr : renderer.get(), *options,
        [&](std::int64_t n) { runtime->run(n); },
        [&](std::function<void()> draw) { runtime->setPresentHook(std::move(draw)); }, script, renderer.get());
}
