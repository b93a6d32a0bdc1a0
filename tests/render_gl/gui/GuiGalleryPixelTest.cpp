// The widget gallery drawn offscreen from the shipped atlases and fonts, as
// `morvi --headless --demo-gui` shows it: pixels worked out by hand, then the
// whole picture against its reference. Taps go through the stage.

#include <cstdlib>
#include <memory>
#include <string>

#include "../PixelScene.h"
#include "../text/TextTestFonts.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gui/GuiGallery.h"
#include "platform/text/TtfTextEngine.h"
#include "support/TestStateListener.h"

namespace morvi::gui {
namespace {

using foundation::Constants;
using platform::test::PixelScene;

constexpr std::uint32_t BACKGROUND = 0x0A3861;

// Made once and kept for the whole run, as the game keeps its fields: the
// localisation service holds every label bound to it for good.
struct Screen {
    std::unique_ptr<platform::HeadlessRuntime> runtime;
    std::unique_ptr<platform::GlesRenderer> renderer;
    platform::TtfTextEngine engine{platform::test::gameFonts()};
    std::unique_ptr<foundation::GlobalStage> hub;
    std::string error;

    Screen() {
        platform::HeadlessRuntime::Options o;
        o.width = Constants::_DEFAULT_WIDTH;
        o.height = Constants::_DEFAULT_HEIGHT;
        runtime = std::make_unique<platform::HeadlessRuntime>(o);
        renderer = platform::GlesRenderer::offscreen(runtime->stage(), o.width, o.height, error);
        if (!renderer) return;
        renderer->start(platform::RendererConfig{{}, BACKGROUND});
        hub = std::make_unique<foundation::GlobalStage>(&runtime->stage());
        Constants::_TEXT_SCALE = 1;
        fonts::GFont::_init(true, engine, renderer->textures(), platform::test::shippedFonts());
        testsupport::TestStateListener::keepFromNow();
    }
};

Screen& screen() {
    static Screen* s = new Screen();
    // A test with fonts of its own has taken them away again.
    if (!fonts::GFont::m_managerText && s->renderer) fonts::GFont::_init(true, s->engine, s->renderer->textures(), platform::test::shippedFonts());
    return *s;
}

class GalleryPixels : public PixelScene {
protected:
    void SetUp() override {
#ifdef MORVI_SANITIZED_BUILD
        GTEST_SKIP() << "sanitizer build: the GL driver is not instrumented, pixel tests run in the normal build";
#endif
        // The atlases lie beside the game, under the build folder.
        setenv("MORVI_ASSET_ROOT", platform::test::buildRoot().c_str(), 1);
        if (!screen().renderer) GTEST_SKIP() << "no OpenGL ES 2.0 context, pixel test skipped: " << screen().error;
        Constants::_TEXT_SCALE = 1;
        m_gallery = std::make_unique<GuiGallery>(rt(), *screen().renderer, screen().engine, *screen().hub, 1);
        for (; m_loadFrames < 400 && !m_gallery->ready() && !m_gallery->failed(); ++m_loadFrames) rt().step();
        ASSERT_TRUE(m_gallery->ready()) << "the atlases under " << platform::test::buildRoot() << " did not load";
    }
    void TearDown() override {
        if (!m_gallery) return;
        m_gallery.reset();
        rt().step();
        unsetenv("MORVI_ASSET_ROOT");
    }
    static platform::HeadlessRuntime& rt() { return *screen().runtime; }
    static platform::Picture drawn() {
        screen().renderer->render();
        platform::Picture out;
        EXPECT_TRUE(screen().renderer->readPixels(out));
        return out;
    }
    static void tap(double x, double y) {
        rt().pointerMove(x, y);
        rt().pointerDown(x, y);
        rt().step();
        rt().pointerUp(x, y);
        rt().step();
    }
    std::string status() const { return m_gallery->status()->_getText().value_or(""); }

    std::unique_ptr<GuiGallery> m_gallery;
    int m_loadFrames = 0;
};

// The spotlight's veil, its picture's opaque 0x06182B at alpha 0.45, over the
// background 0x0A3861: 0.45 * (6, 24, 43) + 0.55 * (10, 56, 97).
constexpr std::uint32_t VEILED = 0x082A49FF;

TEST_F(GalleryPixels, EveryWidgetInItsPlace) {
    if (IsSkipped()) return;
    // The 60th frame from the start, as `--frames 60` shows it.
    rt().step(60 - m_loadFrames);
    const platform::Picture p = drawn();
    const auto field = m_gallery->input()->_getGraphics();
    const int caretX = static_cast<int>(GuiGallery::INPUT_X + field->caretX());
    const int lineTop = static_cast<int>(GuiGallery::INPUT_Y + field->getChildAt(1)->y());
    const int lineBottom = lineTop + static_cast<int>(field->getChildAt(1)->scaleY());
    ASSERT_TRUE(field->caretShown());
    struct Spot {
        const char* what;
        int x, y;
        std::uint32_t rgba;
    };
    const Spot spots[] = {
        {"veiled background between the button rows", 745, 150, VEILED},
        {"the input's panel, in the middle of the opening", caretX + 40, (lineTop + lineBottom) / 2, 0xF4F1E6FF},
        {"the caret, black, halfway down the line", caretX, (lineTop + lineBottom) / 2, 0x000000FF},
        {"just above the caret's top, the panel again", caretX, lineTop - 2, 0xF4F1E6FF},
        {"just below the caret's foot", caretX, lineBottom + 2, 0xF4F1E6FF},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        expectPixel(p, s.x, s.y, s.rgba);
    }
    expectMatchesReference(p, "gui_gallery");
}

TEST_F(GalleryPixels, TheDialogOpensOnATapAndItsOkClosesIt) {
    if (IsSkipped()) return;
    const double dialogX = GuiGallery::BUTTONS_X + GuiGallery::BUTTON_STEP_X + 80;
    const double dialogY = GuiGallery::SECOND_ROW_Y + 38;
    tap(dialogX, dialogY);
    ASSERT_TRUE(m_gallery->dialog()->_getActivated());
    EXPECT_EQ(status(), "Tapped Dialog (1)");
    rt().step(40);  // the scale-in is over
    const platform::Picture p = drawn();
    expectMatchesReference(p, "gui_gallery_dialog");
    // The dim takes the taps beneath the dialog.
    tap(dialogX, dialogY);
    tap(740, 460);
    EXPECT_EQ(status(), "Tapped Dialog (1)");
    // OK sits centred near the panel's foot.
    tap(Constants::_DEFAULT_WIDTH / 2.0, Constants::_DEFAULT_HEIGHT / 2.0 + 140 - 100 + 43);
    EXPECT_FALSE(m_gallery->dialog()->_getActivated());
    EXPECT_EQ(status(), "Tapped OK (2)");
}

}  // namespace
}  // namespace morvi::gui
