// The text input driven as a player drives it: real taps through the
// renderer's hit testing, typed text and editing keys through the stage.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Constants.h"
#include "gui/InputText.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::gui {
namespace {

using platform::StageEvent;

// Climbs two levels from the executable, so /b/tests/gui reads its fonts from /b/asset/fonts. The
// tests then measure text with the shipped font.
platform::FontRegistry shippedDeviceFont() {
    platform::FontRegistry fonts;
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "asset" / "fonts";
    fonts.registerDeviceFont(dir);
    return fonts;
}

// A field of the nickname dialog's size at (100, 50) on a started null renderer.
struct Field {
    // The order of the members matters: the renderer is built on the runtime's stage, and the
    // input is given the runtime, the engine and the textures. Destruction runs the other way, so
    // these three outlive the field.
    platform::HeadlessRuntime rt;
    platform::NullRenderer renderer{rt.stage()};
    platform::TtfTextEngine engine{shippedDeviceFont()};
    std::unique_ptr<InputText> input;
    std::vector<std::string> changes;

    explicit Field(std::int32_t maxChar = 19) {
        foundation::Constants::_TEXT_SCALE = 1;
        renderer.start(platform::RendererConfig{});
        // The box is 262 by 40. Placed at (100, 50) it covers x from 100 to 362 and y from 50 to
        // 90, which is what the tap positions in the tests are chosen against.
        input = std::make_unique<InputText>(services(), "Enter your nickname", 262, 40, 24, maxChar);
        input->_getGraphics()->x(100);
        input->_getGraphics()->y(50);
        renderer.root().addChild(*input->_getGraphics());
        // Keeps each text the field signals, in order, so tests can check how often it signalled
        // as well as what. The listener captures this, so a Field has to stay where it was built;
        // its unique_ptr and its declared destructor rule out copying and moving.
        input->_signalChangeInput.add([this](const std::string& t) { changes.push_back(t); });
    }
    // The list of changes is declared after the input and would be destroyed before it. Resetting
    // the input here means its listener can never write to a list that is gone.
    ~Field() { input.reset(); }
    platform::NativeTextInput::Services services() { return {rt, engine, renderer.textures()}; }
    platform::NativeTextInput& native() { return *input->_getGraphics(); }
    // Press and release are both sent before the single frame runs, so whatever state the field is
    // in at the press has not been refreshed by a step in between.
    void tap(double x, double y) {
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
        rt.step();
    }
    void tapField() { tap(230, 70); }
    // Sends the text to the stage, not to the field, so it arrives only if the field has the
    // focus. Tests use that to show that an unfocused field ignores typing.
    void type(const std::string& text) {
        rt.typeText(text);
        rt.step();
    }
    void key(std::uint32_t code) {
        rt.keyDown(code);
        rt.keyUp(code);
        rt.step();
    }
};

TEST(InputText, TapFocusesAndClearsTheDefaultTextATapElsewhereRestoresIt) {
    Field f;
    EXPECT_EQ(f.input->_getValue(), "Enter your nickname");
    EXPECT_EQ(f.input->_getDefaultValue(), "Enter your nickname");
    f.type("ignored");  // no focus yet
    EXPECT_EQ(f.input->_getValue(), "Enter your nickname");
    EXPECT_FALSE(f.rt.textInputActive());

    // The box starts at x = 100, so 99 misses it by one pixel.
    f.tap(99, 70);  // just outside the box
    EXPECT_FALSE(f.native().focused());
    f.tapField();
    EXPECT_TRUE(f.native().focused());
    EXPECT_EQ(f.rt.stage().focus(), &f.native());
    EXPECT_TRUE(f.rt.textInputActive()) << "the platform sends text while a field has the focus";
    EXPECT_EQ(f.input->_getValue(), "");

    f.tap(600, 300);
    EXPECT_FALSE(f.native().focused());
    EXPECT_FALSE(f.rt.textInputActive());
    EXPECT_EQ(f.rt.stage().focus(), nullptr);
    EXPECT_EQ(f.input->_getValue(), "Enter your nickname") << "an empty field gets its default text back";
    EXPECT_TRUE(f.changes.empty()) << "focus changes are no edits";
}

TEST(InputText, TypedTextSurvivesFocusChangesAndTheDefaultTextTypedIsClearedAgain) {
    Field f;
    f.tapField();
    f.type("Morvi");
    f.tap(600, 300);
    EXPECT_EQ(f.input->_getValue(), "Morvi");
    f.tapField();
    EXPECT_EQ(f.input->_getValue(), "Morvi");
    // A field whose text is the default text again counts as untouched.
    f.input->_setValue("Enter your nickname");
    // The field still has the focus from the tap before, and the clearing happens on gaining it.
    // It has to lose the focus first for the next tap to count.
    f.tap(600, 300);
    f.tapField();
    EXPECT_EQ(f.input->_getValue(), "");
}

TEST(InputText, AMalformedDefaultTextStillReadsAsUntouched) {
    Field f;
    // C3 opens a two-byte UTF-8 letter but a space follows, and FF never occurs in UTF-8. The
    // checks compare the two getters and not this literal, so the bytes may be repaired in some
    // way as long as both getters agree.
    f.input->_setDefaultValue("Nick\xC3 name\xFF");  // cut and stray bytes
    EXPECT_EQ(f.input->_getValue(), f.input->_getDefaultValue()) << "the dialogs' test for nothing typed";
    f.tapField();
    EXPECT_EQ(f.input->_getValue(), "");
    f.tap(600, 300);
    EXPECT_EQ(f.input->_getValue(), f.input->_getDefaultValue());
}

TEST(InputText, TypingAndEditingKeys) {
    Field f;
    f.tapField();
    struct Step {
        const char* what;
        std::string typed;     // sent as text when not empty
        std::uint32_t key;     // else this key
        const char* expected;  // the text after it
    };
    // One continuous session: each row starts from the text and caret the row before it left, so
    // rows cannot be moved or dropped alone. After Home and Right the caret stands behind the M,
    // which is why "o" turns "Mrvi" into "Morvi". The literal with \x7f is split because the 3
    // after it would otherwise be read as part of the hex escape.
    const std::vector<Step> steps = {
        {"letters", "Mrvi", 0, "Mrvi"},
        {"home", "", StageEvent::KEY_HOME, "Mrvi"},
        {"right", "", StageEvent::KEY_RIGHT, "Mrvi"},
        {"insert at the caret", "o", 0, "Morvi"},
        {"end", "", StageEvent::KEY_END, "Morvi"},
        {"two-byte letters", "\xC5\xA1\xC3\xA1", 0, "Morvi\xC5\xA1\xC3\xA1"},
        {"backspace takes a whole letter", "", StageEvent::KEY_BACKSPACE, "Morvi\xC5\xA1"},
        {"left", "", StageEvent::KEY_LEFT, "Morvi\xC5\xA1"},
        {"delete", "", StageEvent::KEY_DELETE, "Morvi"},
        {"control characters dropped", "\t1\n2\r\x7f" "3\x1b", 0, "Morvi123"},
        {"a key that is no editing key", "", 'A', "Morvi123"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.typed.empty()) f.type(s.typed);
        else f.key(s.key);
        EXPECT_EQ(f.input->_getValue(), s.expected);
    }
    // Every edit sent the text once; caret moves and dropped text sent nothing.
    const std::vector<std::string> sent = {"Mrvi",        "Morvi", "Morvi\xC5\xA1\xC3\xA1", "Morvi\xC5\xA1",
                                           "Morvi",       "Morvi123"};
    // Six signals for eleven rows: Home, Right, End, Left and the 'A' key change nothing. A typed
    // run counts as one edit however many letters it has, so "Mrvi" is signalled once and not
    // letter by letter.
    EXPECT_EQ(f.changes, sent);
    // Return ends the entry.
    f.key(StageEvent::KEY_ENTER);
    EXPECT_FALSE(f.native().focused());
    EXPECT_FALSE(f.rt.textInputActive());
}

TEST(InputText, MaximumLengthBindsTypingAlone) {
    Field f;  // at most 19, as the dialogs ask
    f.tapField();
    f.type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(f.input->_getValue(), "abcdefghijklmnopqrs");
    f.type("t");
    EXPECT_EQ(f.input->_getValue(), "abcdefghijklmnopqrs");
    // The one signal is for the alphabet cut to 19 letters.
    EXPECT_EQ(f.changes.size(), 1u) << "a full field takes nothing, so nothing changed";
    f.key(StageEvent::KEY_BACKSPACE);
    // Each D0 AF pair is one letter. The limit counts letters and not bytes: 18 are left after the
    // backspace, so one more fits although the text then takes 20 bytes.
    f.type("\xD0\xAF\xD0\xAF");  // room for one more letter: the first goes in
    EXPECT_EQ(f.input->_getValue(), "abcdefghijklmnopqr\xD0\xAF");
    f.input->_setMaxChar(3);
    // These 17 characters stay whole under a limit of 3.
    f.input->_setValue("longer than three");
    EXPECT_EQ(f.input->_getValue(), "longer than three") << "set by the program, not typed";

    // Zero means that no letter fits. A field without a limit is asked for with NO_LIMIT instead.
    Field none(0);
    none.tapField();
    none.type("x");
    EXPECT_EQ(none.input->_getValue(), "");
}

TEST(InputText, RestrictKeepsOnlyTheAllowedCharacters) {
    Field f;
    f.input->_setRestrict();
    f.tapField();
    // The digit, the hyphen, the space and the accented letter are dropped one by one; the rest of
    // the typed run still goes in.
    f.type("a1B-c \xC3\xA9");
    EXPECT_EQ(f.input->_getValue(), "aBc");
}

TEST(InputText, CaretBlinksFollowsTheTextAndShowsOnlyWithFocus) {
    Field f;
    EXPECT_FALSE(f.native().caretShown());
    f.tapField();
    EXPECT_TRUE(f.native().caretShown());
    const double empty = f.native().caretX();
    // caretX counts from the field's own left edge, so the middle is 262 / 2 = 131 although the
    // field stands at x = 100.
    EXPECT_NEAR(empty, 131, 1) << "centred in the empty box";
    f.type("Wide");
    const double afterText = f.native().caretX();
    // The text is centred, so the caret at its end stands half the text's width right of the
    // middle, and Home takes it as far to the left.
    EXPECT_GT(afterText, empty + 15);
    f.key(StageEvent::KEY_HOME);
    EXPECT_LT(f.native().caretX(), empty - 15);
    // Half a second on, half a second off, counted from the last edit or move.
    f.rt.step(19);  // 20 frames of 25 ms since the move
    EXPECT_TRUE(f.native().caretShown());
    f.rt.step();
    EXPECT_FALSE(f.native().caretShown());
    f.rt.step(20);
    EXPECT_TRUE(f.native().caretShown());
    f.tap(600, 300);
    EXPECT_FALSE(f.native().caretShown());
}

TEST(InputText, ALongTextScrollsToKeepTheCaretInTheBox) {
    Field f(platform::TextInputModel::NO_LIMIT);
    f.tapField();
    f.type(std::string(60, 'W'));
    EXPECT_LE(f.native().caretX(), 262 - 1);
    // The caret must also stay near the right edge: the text scrolls only as far as it has to.
    // Home then brings the start back to one gutter from the left edge.
    EXPECT_GE(f.native().caretX(), 262 - 2 * platform::NativeTextInput::GUTTER - 2);
    f.key(StageEvent::KEY_HOME);
    EXPECT_NEAR(f.native().caretX(), platform::NativeTextInput::GUTTER, 1);
}

TEST(InputText, TappingAnotherFieldMovesTheFocusAndKeepsTextInputOn) {
    Field f;
    InputText other(f.services(), "Coupon", 262, 40, 24, 19);
    // Only y is set, so the box covers x from 0 to 262 and y from 200 to 240, clear of the first
    // field. Declared after f, it is destroyed before the services it was given.
    other._getGraphics()->y(200);
    f.renderer.root().addChild(*other._getGraphics());
    f.tapField();
    f.tap(130, 220);
    EXPECT_FALSE(f.native().focused());
    EXPECT_TRUE(other._getGraphics()->focused());
    // The field losing the focus must not switch off the text input that the field gaining it
    // needs.
    EXPECT_TRUE(f.rt.textInputActive());
    f.type("A");
    EXPECT_EQ(other._getValue(), "A");
    EXPECT_EQ(f.input->_getValue(), "Enter your nickname");
    // The stage's focus taken by something else ends the field's too.
    f.rt.stage().focus(nullptr);
    f.type("B");
    EXPECT_EQ(other._getValue(), "A");
    EXPECT_FALSE(other._getGraphics()->focused());
}

TEST(InputText, ATapTakesTheFocusBackThatTheStageGaveAwayBeforeTheFieldNoticed) {
    Field f;
    f.tapField();
    f.type("Mo");
    // The stage's focus moves between frames; the next input is a tap on the field itself.
    f.rt.stage().focus(nullptr);
    f.tapField();
    EXPECT_TRUE(f.native().focused());
    EXPECT_EQ(f.rt.stage().focus(), &f.native());
    EXPECT_TRUE(f.rt.textInputActive());
    f.type("rvi");
    EXPECT_EQ(f.input->_getValue(), "Morvi");

    // Left empty, the field went through its focus-out: the default text is cleared again.
    f.input->_setValue("");
    f.rt.stage().focus(nullptr);
    f.tapField();
    EXPECT_TRUE(f.native().focused());
    EXPECT_EQ(f.input->_getValue(), "");
}

TEST(InputText, KeepsOnePictureOfItsTextAtATime) {
    Field f;
    // The count already includes the picture of the default text. Each new text must replace that
    // picture, so the number stays the same while the id changes.
    const std::size_t before = f.renderer.textures().numTextures();
    const std::string first = f.native().textureId();
    f.tapField();
    f.type("abc");
    f.key(StageEvent::KEY_LEFT);
    EXPECT_NE(f.native().textureId(), first);
    EXPECT_EQ(f.renderer.textures().numTextures(), before) << "one picture of the text at a time";
    EXPECT_FALSE(f.renderer.textures().getTexture(first));
}

}  // namespace
}  // namespace morvi::gui
