// The widget gallery played through the stage on the null renderer: every
// tap a real pointer event, typing through the stage's text events.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gui/GuiGallery.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"
#include "support/TestStateListener.h"

namespace morvi::gui {
namespace {

using foundation::Constants;
using platform::StageEvent;

// Finds the build tree from the running executable's own path, so the working directory does not
// matter. The first parent_path drops the file name and the second its directory: /b/tests/gui
// gives /b. It needs Linux's /proc; where the link cannot be read, read_symlink throws.
std::filesystem::path buildRoot() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

platform::FontRegistry deviceFont() {
    platform::FontRegistry fonts;
    fonts.registerDeviceFont(buildRoot() / "asset" / "fonts");
    return fonts;
}

// Made once and kept for the whole run, as the game keeps its fields: the
// localisation service holds every label bound to it for good.
struct Screen {
    std::unique_ptr<platform::HeadlessRuntime> runtime;
    std::unique_ptr<platform::NullRenderer> renderer;
    platform::TtfTextEngine engine{deviceFont()};
    std::unique_ptr<foundation::GlobalStage> hub;

    // The order is fixed by what each step takes: the renderer is built on the runtime's stage,
    // and the fonts need the started renderer's texture store. The engine exists already, since
    // member initialisers run before this body.
    Screen() {
        platform::HeadlessRuntime::Options o;
        o.width = Constants::_DEFAULT_WIDTH;
        o.height = Constants::_DEFAULT_HEIGHT;
        runtime = std::make_unique<platform::HeadlessRuntime>(o);
        renderer = std::make_unique<platform::NullRenderer>(runtime->stage());
        renderer->start(platform::RendererConfig{});
        hub = std::make_unique<foundation::GlobalStage>(&runtime->stage());
        Constants::_TEXT_SCALE = 1;
        fonts::GFont::_init(true, engine, renderer->textures(), buildRoot() / "asset" / "fonts");
        testsupport::TestStateListener::keepFromNow();
    }
};

Screen& screen() {
    // Built on the first call and then shared by the tests that use it. The pointer is never
    // deleted, so no destructor of a Screen member runs at exit.
    static Screen* s = new Screen();
    // A test with fonts of its own has taken them away again.
    if (!fonts::GFont::m_managerText && s->renderer) fonts::GFont::_init(true, s->engine, s->renderer->textures(), buildRoot() / "asset" / "fonts");
    return *s;
}

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the gallery is made, and with overwrite on, so a value inherited from the
        // shell cannot send the loading elsewhere.
        setenv("MORVI_ASSET_ROOT", buildRoot().c_str(), 1);
        // The scale is a static shared by the whole process, so it is put back to 1 for each test
        // here.
        Constants::_TEXT_SCALE = 1;
        gallery = std::make_unique<GuiGallery>(rt(), *screen().renderer, screen().engine, *screen().hub, 1);
        // Loading needs frames to pass. The loop ends early on success or on failure, and 400
        // frames of 25 ms, ten virtual seconds, bound a load that does neither.
        for (int i = 0; i < 400 && !gallery->ready() && !gallery->failed(); ++i) rt().step();
        ASSERT_TRUE(gallery->ready()) << "the atlases under " << buildRoot() << " did not load";
    }
    void TearDown() override {
        // The gallery goes first, so that the step after it runs the shared runtime once without
        // it before the next test builds another.
        gallery.reset();
        rt().step();
        unsetenv("MORVI_ASSET_ROOT");
    }
    static platform::HeadlessRuntime& rt() { return *screen().runtime; }
    // The press and the release each get a frame of their own, so a widget can react to the one
    // before the other arrives.
    static void tap(double x, double y) {
        rt().pointerMove(x, y);
        rt().pointerDown(x, y);
        rt().step();
        rt().pointerUp(x, y);
        rt().step();
    }
    // The centre of a button of the two rows, by column.
    static void tapButton(int column, double rowY) {
        tap(GuiGallery::BUTTONS_X + column * GuiGallery::BUTTON_STEP_X + 80, rowY + 38);
    }
    static void tapInput() { tap(GuiGallery::INPUT_X + 20, GuiGallery::INPUT_Y + 20); }
    std::string status() const { return gallery->status()->_getText().value_or(""); }
    std::string echo() const { return gallery->echo()->_getText().value_or(""); }

    std::unique_ptr<GuiGallery> gallery;
};

// The number in brackets counts the taps heard by the whole gallery, not by one widget. The rows
// therefore depend on their order, and the 4, 5 and 6 further down rest on exactly three taps
// being heard in the table.
TEST_F(Gallery, TapsReachTheButtonsThatTakeThem) {
    EXPECT_EQ(status(), "Tap a widget");
    const struct {
        int column;
        double row;
        const char* heard;  // null: the tap reaches no button
    } taps[] = {
        {0, GuiGallery::BUTTONS_Y, "Tapped Normal (1)"},
        {1, GuiGallery::BUTTONS_Y, "Tapped Over (2)"},
        {2, GuiGallery::BUTTONS_Y, "Tapped Selected (3)"},
        {3, GuiGallery::BUTTONS_Y, nullptr},     // disabled
        {0, GuiGallery::SECOND_ROW_Y, nullptr},  // locked, counting down
    };
    // Holds the text expected after a tap that reaches nothing: both null rows must still read
    // "Tapped Selected (3)". The (4) that follows shows that those two were not counted either.
    std::string last = status();
    for (const auto& t : taps) {
        SCOPED_TRACE(t.column);
        tapButton(t.column, t.row);
        if (t.heard) last = t.heard;
        EXPECT_EQ(status(), last);
    }
    // The corner buttons and the coin counter, where the game places them.
    tap(Constants::_DEFAULT_WIDTH - 150, 30);
    EXPECT_EQ(status(), "Tapped Language (4)");
    tap(Constants::_DEFAULT_WIDTH - 60, 30);
    EXPECT_EQ(status(), "Tapped Sound (5)");
    tap(60, 30);
    EXPECT_EQ(status(), "Tapped Coins (6)");
}

TEST_F(Gallery, TheLockedButtonCountsDownThenTakesATapAndLocksAgain) {
    tapButton(0, GuiGallery::SECOND_ROW_Y);
    EXPECT_EQ(status(), "Tap a widget");
    // A frame is 25 ms, so 40 frames make a second and 360 make the nine. No real time is spent
    // waiting.
    rt().step(9 * 40);  // nine seconds on the virtual clock
    tapButton(0, GuiGallery::SECOND_ROW_Y);
    EXPECT_EQ(status(), "Tapped Locked (1)");
    tapButton(0, GuiGallery::SECOND_ROW_Y);
    EXPECT_EQ(status(), "Tapped Locked (1)") << "locked again";
}

TEST_F(Gallery, TypedTextIsEchoedAsPlainTextNeverAsMarkup) {
    const std::string shown = gallery->input()->_getValue();
    EXPECT_EQ(shown, "Morvi <3");
    EXPECT_EQ(echo(), "Typed: Morvi &lt;3");
    tapInput();  // keeps the focus: the tap is on the field
    EXPECT_TRUE(gallery->input()->_getGraphics()->focused());
    // "Morvi <3" has eight characters, so eight backspaces empty the field. The limit of 19 then
    // applies to the new text alone.
    for (int i = 0; i < 8; ++i) rt().keyDown(StageEvent::KEY_BACKSPACE);
    rt().typeText("<font color='#FF0000' size='90'>big</font> & <br/>\t");
    rt().step();
    // The limit counts the characters as typed, before escaping: the cut falls after the third
    // zero of the colour, while the echo of the same text is longer because of its entities.
    EXPECT_EQ(gallery->input()->_getValue(), "<font color='#FF000") << "19 characters at most";
    EXPECT_EQ(echo(), "Typed: &lt;font color=&apos;#FF000");
    EXPECT_EQ(echo().find('<'), std::string::npos);
}

// The field has to be hidden and lose its focus together, or typing would still reach it behind
// the dialog.
TEST_F(Gallery, TheDialogHidesTheFieldWhileOpenAndTheSpotlightToggles) {
    tapButton(1, GuiGallery::SECOND_ROW_Y);
    ASSERT_TRUE(gallery->dialog()->_getActivated());
    EXPECT_FALSE(gallery->input()->_getGraphics()->visible());
    EXPECT_FALSE(gallery->input()->_getGraphics()->focused());
    tapInput();
    EXPECT_FALSE(gallery->input()->_getGraphics()->focused()) << "hidden, it takes no tap";
    rt().step(40);  // the scale-in puts OK in its place
    // OK lies 83 below the centre of the screen, but only at full scale, hence the 40 frames (one
    // second) before this tap.
    tap(Constants::_DEFAULT_WIDTH / 2.0, Constants::_DEFAULT_HEIGHT / 2.0 + 83);
    EXPECT_FALSE(gallery->dialog()->_getActivated());
    EXPECT_TRUE(gallery->input()->_getGraphics()->visible());

    EXPECT_TRUE(gallery->spotlight()->_getActivated());
    tapButton(2, GuiGallery::SECOND_ROW_Y);
    EXPECT_FALSE(gallery->spotlight()->_getActivated());
    tapButton(2, GuiGallery::SECOND_ROW_Y);
    EXPECT_TRUE(gallery->spotlight()->_getActivated());
}

}  // namespace
}  // namespace morvi::gui
