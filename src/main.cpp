// The desktop entry: reads the command line, opens the window (or runs
// headless), starts the renderer and runs the frame loop until the game quits.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GTween.h"
#include "foundation/GlobalStage.h"
#include "gstage/Animation.h"
#include "gstage/GStageHelper.h"
#include "gstage/GStageStart.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/PoolGSpriteGStage.h"
#include "localisation/Localization.h"
#include "platform/render/DemoScene.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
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

void put(platform::Picture& p, std::int32_t x, std::int32_t y, std::uint32_t rgb, double alpha) {
    std::uint8_t* px = p.at(x, y);
    px[0] = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
    px[1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
    px[2] = static_cast<std::uint8_t>(rgb & 0xFF);
    px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Deep water, darker at the bottom.
platform::Picture waterPicture() {
    platform::Picture p(2, 64);
    for (std::int32_t y = 0; y < 64; ++y) {
        const double t = y / 63.0;
        const auto mix = [t](double a, double b) { return static_cast<std::uint32_t>(std::lround(a + (b - a) * t)); };
        const std::uint32_t rgb = mix(0x1C, 0x06) << 16 | mix(0x6E, 0x1E) << 8 | mix(0xA8, 0x3C);
        for (std::int32_t x = 0; x < 2; ++x) put(p, x, y, rgb, 1);
    }
    return p;
}

// A white rounded tile, lit from the top, for tinting.
platform::Picture tilePicture(std::int32_t size) {
    platform::Picture p(size, size);
    const double r = size * 0.2, half = size / 2.0;
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) {
            const double dx = std::max(std::abs(x + 0.5 - half) - (half - r), 0.0);
            const double dy = std::max(std::abs(y + 0.5 - half) - (half - r), 0.0);
            const double edge = r - std::hypot(dx, dy);  // > 0 inside
            if (edge <= 0) continue;
            const double shade = 1 - 0.35 * y / size - (edge < 3 ? 0.25 : 0);
            const auto c = static_cast<std::uint32_t>(std::lround(std::clamp(shade, 0.0, 1.0) * 255));
            put(p, x, y, c << 16 | c << 8 | c, std::min(1.0, edge));
        }
    return p;
}

// A soft white disc for additive light.
platform::Picture glowPicture(std::int32_t size) {
    platform::Picture p(size, size);
    const double r = size / 2.0;
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            put(p, x, y, 0xFFFFFF, d >= 1 ? 0 : (1 - d) * (1 - d));
        }
    return p;
}

// A striped fish looking right.
platform::Picture fishPicture(std::int32_t w, std::int32_t h) {
    platform::Picture p(w, h);
    const double cx = w * 0.58, cy = h / 2.0, rx = w * 0.38, ry = h * 0.42;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double e = std::pow((px - cx) / rx, 2) + std::pow((py - cy) / ry, 2);
            if (std::hypot(px - w * 0.8, py - h * 0.4) < h * 0.08) put(p, x, y, 0x102030, 1);
            else if (e < 1) put(p, x, y, (static_cast<int>(px / (w * 0.12)) % 2) ? 0xFF8A1E : 0xFFD23C, 1);
            else if (px < w * 0.27 && std::abs(py - cy) < (w * 0.27 - px) * 1.2) put(p, x, y, 0x1EB4A0, 1);
        }
    return p;
}

// Until the level views stand on the stage: pooled stage sprites of
// generated pictures in its layers, one fish swimming to and fro on a stage
// tween, a worded title and a counter above them. Not game content.
class StageShowcase : public gstage::Animation {
public:
    StageShowcase(platform::TextureRegistry& textures, platform::Node& overlay) : m_overlay(overlay) {
        m_water = textures.createTexture("showcase_water", waterPicture());
        m_tile = textures.createTexture("showcase_tile", tilePicture(64));
        m_glow = textures.createTexture("showcase_glow", glowPicture(96));
        m_fish = textures.createTexture("showcase_fish", fishPicture(96, 56));
    }

    void _init() override {
        gstage::Animation::_init();
        using Depth = gstage::LayerDepthConfiguration;
        gstage::GSpriteGstage* water = o_take(Depth::BACKGROUND, m_water);
        water->_setPivotOnTextureByPercent(0, 0);
        gstage::GStageHelper::_setSize(*water, foundation::Constants::_DEFAULT_WIDTH,
                                       foundation::Constants::_DEFAULT_HEIGHT);
        const std::uint32_t colours[] = {0xE8453C, 0xF2B530, 0x4CC25A, 0x3A8FE0, 0xB55BE0, 0xF07AB0};
        for (std::int32_t row = 0; row < 4; ++row)
            for (std::int32_t col = 0; col < 6; ++col) {
                gstage::GSpriteGstage* tile = o_take(Depth::GRAPHICS, m_tile);
                tile->x(155 + col * 90);
                tile->y(105 + row * 90);
                tile->_setColor(colours[(row * 2 + col) % 6]);
            }
        for (std::int32_t i = 0; i < 3; ++i) {
            gstage::GSpriteGstage* glow = o_take(Depth::GRAPHICS_EFFECTS, m_glow);
            glow->x(200 + i * 180);
            glow->y(150 + (i % 2) * 180);
            glow->blendMode(platform::BlendMode::Add);
            glow->alpha(0.6);
        }
        gstage::GSpriteGstage* fish = o_take(Depth::CUSTOM_GRAPHICS, m_fish);
        fish->x(90);
        fish->y(240);
        foundation::GTweenRef swim = _m_tween->_getGTween(fish, 80, false, foundation::GTween::REPEAT_REVERSE, 1000000);
        swim->_activatedXY(670, 240);
        swim->_setEaseSineOut();

        m_title = fonts::GFont::_getFontMorviSolid(44);
        localisation::Localization::_mapAndUpdateBasic(m_title, "#BUTTON_CAMPAIGN");
        m_title->x((foundation::Constants::_DEFAULT_WIDTH - m_title->_width()) / 2);
        m_title->y(12);
        m_overlay.addChild(*m_title);
        m_coins = fonts::GFont::_getFontMorviNumberYellow(30, 6);
        m_coins->_align = "right";
        m_coins->_padding = -4;
        m_coins->x(foundation::Constants::_DEFAULT_WIDTH - 16);
        m_coins->y(16);
        m_overlay.addChild(*m_coins);
    }

    // The counter counts up a little every frame.
    void _update() override {
        m_count += 7;
        m_coins->_value(std::to_string(m_count));
    }

    void _remove() override {
        for (gstage::GSpriteGstage* s : m_sprites) _m_sprite->_setObject(s);
        m_sprites.clear();
        if (m_title) m_overlay.removeChild(*m_title);
        if (m_coins) m_overlay.removeChild(*m_coins);
        gstage::Animation::_remove();
    }

private:
    gstage::GSpriteGstage* o_take(std::int32_t layer, const std::shared_ptr<platform::Texture>& texture) {
        gstage::GSpriteGstage* s = _m_sprite->_getObject(layer, texture);
        _m_layer->_addChild(*s);
        m_sprites.push_back(s);
        return s;
    }

    std::shared_ptr<platform::Texture> m_water, m_tile, m_glow, m_fish;
    std::vector<gstage::GSpriteGstage*> m_sprites;
    platform::Node& m_overlay;
    fonts::MTextField* m_title = nullptr;  // the fields belong to the font presets
    fonts::MNumberField* m_coins = nullptr;
    std::int64_t m_count = 0;
};

// What the game does until the application base stands on it: the frame
// rate, the back key, closing the window, and a renderer that draws every
// frame (the demo scene, or the in-game stage with a showcase on it). The
// application base will call the stage's update and the renderer's update
// and render from its own main update instead.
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
    // The stage start starts the renderer itself; the demo scene draws on it bare.
    std::unique_ptr<gstage::GStageStart> stageStart;
    gstage::GStageII* stage = nullptr;
    std::unique_ptr<StageShowcase> showcase;
    platform::TtfTextEngine textEngine;
    if (options.demoScene) {
        renderer.start(platform::RendererConfig{{}, 0x0A3861});
    } else {
        stageStart = std::make_unique<gstage::GStageStart>(
            renderer, runtime, hub,
            [&](bool useAdvancedFilter) { fonts::GFont::_init(useAdvancedFilter, textEngine, renderer.textures()); });
        stageStart->SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.add([&] {
            stage = stageStart->_gStageInGame();
            // The design space fills the window.
            const double zoom = std::min(runtime.stage().width() / double(foundation::Constants::_DEFAULT_WIDTH),
                                         runtime.stage().height() / double(foundation::Constants::_DEFAULT_HEIGHT));
            stage->_zoom(zoom);
            stage->x(0);
            stage->y(0);
            localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
            showcase = std::make_unique<StageShowcase>(renderer.textures(), stage->_rootNode());
            stage->_addAmimation(showcase.get());
        });
        stageStart->_init(runtime.stage().width(), runtime.stage().height());
    }
    if (!renderer.running()) {
        hub._dispose();
        return 1;
    }
    std::unique_ptr<platform::DemoScene> demo;
    if (options.demoScene)
        demo = std::make_unique<platform::DemoScene>(renderer, runtime.stage().width(), runtime.stage().height());
    drawEachFrame([&renderer, &stage] {
        if (stage) stage->_update();
        renderer.update();
        renderer.render();
    });

    loop(options.frames);

    int code = runtime.exitCode();
    if (screenshotFrom && renderer.running() && !writeScreenshot(*screenshotFrom, options.screenshot)) code = 1;
    drawEachFrame(nullptr);
    showcase.reset();
    // The fields lean on the text engine and the registry, which go first.
    fonts::GFont::m_managerText.reset();
    fonts::GFont::m_managerNumber.reset();
    stageStart.reset();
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
