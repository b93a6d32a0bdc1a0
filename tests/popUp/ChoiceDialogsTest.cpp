// The language, nickname and world-completed dialogs and the result info box:
// their controls, the back key, the texts following the language, and the
// nickname's safe form.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogScreen.h"
#include "fonts/MTextFieldManager.h"
#include "popUp/InfoBoxStars.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpEnterNickName.h"
#include "gui/ButtonLocalization.h"
#include "popUp/PopUpLocalization.h"
#include "popUp/PopUpWorldCompleted.h"

namespace morvi::popUp {
namespace {

using localisation::Localization;
using test::DialogScreen;

// A field without text reads as an empty string, so a comparison cannot tell the two apart.
std::string text(const fonts::MTextField* f) { return f->_getText().value_or(""); }

// Lets 40 frames pass before the caller taps or measures, so that whatever moves during opening
// has time to run.
void open(gui::PopUpAbstract& d) {
    d._activate(true);
    DialogScreen::step(40);
}

PopUpEnterNickName& nickDialog() {
    auto& s = DialogScreen::get();
    // Made on the first call and never deleted, so anything typed or shown in it carries over to
    // the next caller.
    static auto* d = new PopUpEnterNickName(*s.gui, *s.hub, {*s.runtime, s.engine, s.renderer->textures()});
    return *d;
}

TEST(NickName, TheSafeFormKeepsThePlayersLiteralTextWithoutControlsAndAtMostTwentyCharacters) {
    const struct {
        // A std::string because one case contains a nul byte, and its explicit length of 5 keeps
        // the text from ending there. Some literals are split in two since a hex escape swallows
        // every hex digit after it: "\xfe" followed directly by "bad" would be read as one escape.
        std::string typed;
        // Only the unwanted characters go, not the text around them: of "\x1b[31mred" just the
        // escape byte is lost. A result with nothing visible becomes empty, while a name with
        // visible characters keeps all its blanks.
        std::string safe;
    } cases[] = {
        {"Morvi", "Morvi"},
        {"#BUTTON_OK", "#BUTTON_OK"},  // never looked up: shown as typed
        {"<b>x</b>&amp;", "<b>x</b>&amp;"},  // escaped where shown
        {"a\nb\r\nc\td", "abcd"},
        {std::string("nul\0x", 5), "nulx"},
        {"\x1b[31mred", "[31mred"},
        {"line\xe2\x80\xa8sep\xc2\x85", "linesep"},  // U+2028 and NEL
        {"ok\xff\xfe" "bad\xc3", "okbad"},  // malformed bytes
        {"Čučoriedka Ľubo Ёжик", "Čučoriedka Ľubo Ёжик"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
        {"ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ"},  // characters, not bytes
        {"\n\n\t", ""},
        {"", ""},
        // Format characters go like the controls; what is left must show.
        {"\xe2\x80\x8b\xe2\x80\x8b\xe2\x80\x8b", ""},                       // three zero-width spaces
        {"\xe2\x80\xae" "evil\xe2\x80\xac", "evil"},                         // right-to-left override, pop
        {"\xe2\x81\xa7x\xe2\x81\xa9y", "xy"},                               // an isolate and its end
        {"\xef\xbb\xbf" "BOM\xc2\xad", "BOM"},                               // byte-order mark, soft hyphen
        {"a\xe2\x80\x8d\xf3\xa0\x80\x81" "b", "ab"},                        // joiner, a tag character
        {"   ", ""},
        {"\xe3\x80\x80\xe3\x85\xa4\xc2\xa0", ""},                         // ideographic space, filler, no-break
        {" Rybka  B ", " Rybka  B "},                                       // inner and outer blanks stay
    };
    for (const auto& c : cases) EXPECT_EQ(PopUpEnterNickName::_safeNickName(c.typed), c.safe) << c.typed;
}

TEST(NickName, ShownThroughThePlainTextAMarkupNickDrawsAsTyped) {
    // Called for its side effect: building the screen initialises the fonts that the next line
    // asks for.
    DialogScreen::get();
    fonts::MTextField* f = fonts::GFont::_getFontMorviSolid(24);
    f->_setPlainText(PopUpEnterNickName::_safeNickName("<b>#TOP_NEED</b>"));
    // The field stores the escaped form, so the tags are drawn as characters, and the key after
    // them is not replaced by a localised text.
    EXPECT_EQ(text(f), "&lt;b&gt;#TOP_NEED&lt;/b&gt;");
}

// Walks one dialog through two refusals and one success. The untouched prompt is refused with a
// warning, "\n\t" is refused because its safe form is empty, and the last name is sent without its
// line break and closes the dialog.
TEST(NickName, OkRefusesNothingTypedAndOtherwiseSendsTheSafeForm) {
    auto& d = nickDialog();
    std::vector<std::string> names;
    int closed = 0;
    // Declared after names, so it is destroyed first and the dialog, which lives on, cannot signal
    // into a dead vector.
    test::Listen<const std::string&> onName(d.SIGNAL_NICK_NAME, [&](const std::string& n) { names.push_back(n); });
    test::Listen<> onClose(d.SIGNAL_CLOSE, [&] { ++closed; });
    open(d);
    EXPECT_EQ(d._getInput()._getValue(), "Your Nick Name");
    DialogScreen::tapAt(*d._getOk().m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_TRUE(d._isWarningShown()) << "the prompt itself is no name";
    d._getInput()._setValue("\n\t");
    d._apply();
    EXPECT_TRUE(d._getActivated());
    d._getInput()._setValue("<i>Rybka\n</i>");
    d._apply();
    EXPECT_FALSE(d._getActivated());
    // Exactly one entry: neither refusal sent anything.
    EXPECT_EQ(names, (std::vector<std::string>{"<i>Rybka</i>"}));

    open(d);
    // Opening again clears the warning left by an earlier refusal.
    EXPECT_FALSE(d._isWarningShown());
    PopUpBackKeyList list;
    list._register(d, [&] { d._backClick(); });
    EXPECT_TRUE(list._backClick());
    // One close in total, from the back key. Accepting a name closed the dialog earlier without
    // raising SIGNAL_CLOSE.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(names.size(), 1u);
}

TEST(WorldCompleted, ThePercentageIsTheWorldCardsAndEachButtonClosesItWithItsChoice) {
    const struct {
        double ratio;
        const char* shown;
    } cases[] = {{0.557692, "55.77"}, {0.5, "50"}, {1, "100"}, {0.5577, "55.77"}, {0.123, "12.3"},
                 {0, "0"},            {0.00001, "0.01"}};
    // The ratio times 100 with at most two decimals and no trailing zeros: 0.557692 gives 55.7692
    // and shows "55.77", while 0.123 shows "12.3". A tiny ratio is not shown as zero: 0.00001 is
    // 0.001 percent and appears as "0.01".
    for (const auto& c : cases) EXPECT_EQ(PopUpWorldCompleted::_formatPercentage(c.ratio), c.shown) << c.ratio;

    auto& s = DialogScreen::get();
    static auto* d = new PopUpWorldCompleted(*s.gui, *s.hub);
    d->_setProgress(0.5, 0xFFCC00);
    EXPECT_EQ(text(d->_getProgress()), "Progress 50%");
    EXPECT_EQ(d->_getProgress()->_colorRedraw(), 0xFFCC00u);
    // The dialog has to keep its ratio, since the line is rebuilt in the new language without
    // another _setProgress.
    DialogScreen::language(Localization::_LNG_SLOVAK);
    EXPECT_EQ(text(d->_getProgress()), Localization::_getLocalization("#COMPLETED") + " 50%");
    // The language is shared by all tests in the run, so each test that changes it puts English
    // back.
    DialogScreen::language(Localization::_LNG_ENGLISH);

    // Collects the signals in order, so one comparison at the end proves that each choice raised
    // its own signal once and no other. A button that also raised SIGNAL_CLOSE would add an extra
    // "close".
    std::string heard;
    test::Listen<> a(d->SIGNAL_NEXT_WORLD, [&] { heard += "next "; });
    test::Listen<> b(d->SIGNAL_LEADERBOARD, [&] { heard += "board "; });
    test::Listen<> c(d->SIGNAL_CLOSE, [&] { heard += "close "; });
    open(*d);
    DialogScreen::tapAt(*d->_getNextWorld().m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_FALSE(d->_getActivated());
    open(*d);
    DialogScreen::tapAt(*d->_getLeaderboard().m_buttonArea->_getGraphics(), 20, 20);
    open(*d);
    d->_backClick();
    EXPECT_EQ(heard, "next board close ");

    // The runtime as third argument is what gives this dialog its fireworks; the one above was
    // made without it.
    static auto* festive = new PopUpWorldCompleted(*s.gui, *s.hub, s.runtime.get());
    ASSERT_NE(festive->_getFireWorks(), nullptr);
    open(*festive);
    // Either kind of particle is enough; the check fails only if both lists are empty after the
    // opening frames.
    EXPECT_FALSE(festive->_getFireWorks()->_getParticles().empty() &&
                 festive->_getFireWorks()->_getSparkleParticles().empty())
        << "it opens with fireworks";
    festive->_backClick();
}

// The corner button's flag and the dialog's share their textures (and so
// the registration point): whichever shows a flag last, each stays in place.
TEST(LanguageDialog, FlagsStayAboveTheirButtonsWhileTheCornerButtonShowsTheSameFlag) {
    auto& s = DialogScreen::get();
    gui::ButtonLocalization corner(*s.gui, *s.hub);
    PopUpLocalization dialog(*s.gui, *s.hub);
    corner._activate(true);
    open(dialog);
    for (std::size_t i = 0; i < 4; ++i) {
        // The corner button picks its flag after the dialog has opened, so it is the last to touch
        // the shared texture. One frame later the dialog's own flag is measured for any shift.
        corner._selectFlag(PopUpLocalization::_languages()[i]);
        DialogScreen::step();
        const auto flag = dialog._getFlag(i).drawnBounds();
        const auto button = dialog._getLanguageButton(i)._getGraphics()->drawnBounds();
        // drawnBounds gives an optional, so both must hold a value before they are read.
        ASSERT_TRUE(flag && button);
        EXPECT_NEAR(flag->x + flag->width / 2, button->x + button->width / 2, 2) << i;
        // y grows downwards. A flag at y 100 with height 30 ends at 130, which passes when its
        // button starts at 128 or lower.
        EXPECT_LE(flag->y + flag->height, button->y + 2) << i << ": the flag ends above its button";
        const auto cornerFlag = corner._getFlag().drawnBounds();
        const auto cornerButton = corner._getButton()._getGraphics()->drawnBounds();
        ASSERT_TRUE(cornerFlag && cornerButton);
        EXPECT_GE(cornerFlag->y, cornerButton->y) << i << ": the corner's flag lies on its button";
        EXPECT_GE(cornerFlag->x, cornerButton->x) << i;
    }
    dialog._activate(false);
    corner._activate(false);
}

TEST(LanguageDialog, EachLanguageIsAskedForByItsButtonAndTheOneInUseIsMarked) {
    auto& s = DialogScreen::get();
    static auto* d = new PopUpLocalization(*s.gui, *s.hub);
    std::vector<std::string> asked;
    test::Listen<const std::string&> onAsk(d->SIGNAL_SELECT_LANGUAGE,
                                           [&](const std::string& id) { asked.push_back(id); });
    open(*d);
    // All four buttons are tapped in one opening: a tap only raises the signal, so the dialog
    // stays open and the language stays English.
    for (std::size_t i = 0; i < 4; ++i)
        DialogScreen::tapAt(*d->_getLanguageButton(i).m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_EQ(asked, (std::vector<std::string>{Localization::_LNG_ENGLISH, Localization::_LNG_SLOVAK,
                                               Localization::_LNG_CZECH, Localization::_LNG_RUSSIAN}));
    EXPECT_EQ(d->_getMarked(), Localization::_LNG_ENGLISH);
    EXPECT_TRUE(d->_getActivated()) << "the owner changes the language";

    // Stands in for the owner's answer to the signal. The mark follows the language actually in
    // use, not the button tapped last.
    DialogScreen::language(Localization::_LNG_CZECH);
    DialogScreen::step();
    EXPECT_EQ(d->_getMarked(), Localization::_LNG_CZECH);
    const std::string names[] = {"English", "Slovenčina", "Čeština", "Pусский"};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string shown = text(d->_getLanguageButton(i)._text);
        // Searches instead of comparing, because the field's text also contains markup such as the
        // face attribute checked below.
        EXPECT_NE(shown.find(names[i]), std::string::npos) << "in its own words in every language: " << shown;
    }
    EXPECT_NE(text(d->_getLanguageButton(3)._text).find("face='" + fonts::MTextFieldManager::_TROIKA + "'"),
              std::string::npos)
        << "Russian in the Cyrillic face";
    DialogScreen::language(Localization::_LNG_ENGLISH);
    DialogScreen::step();
    EXPECT_EQ(d->_getMarked(), Localization::_LNG_ENGLISH);

    PopUpBackKeyList list;
    list._register(*d, [&] { d->_backClick(); });
    EXPECT_TRUE(list._backClick());
    EXPECT_FALSE(d->_getActivated());
}

// The gold fish box is never activated here, yet its text must follow the language, so the binding
// cannot depend on the box being shown.
TEST(ResultInfoBox, ShowsItsKeysAndFollowsTheLanguage) {
    auto& s = DialogScreen::get();
    static auto* stars = new InfoBoxStars(*s.gui, *s.hub);
    static auto* fish = new InfoBoxStars(*s.gui, *s.hub, InfoBoxStars::GOLD_FISH_TITLE, InfoBoxStars::GOLD_FISH_TEXT);
    EXPECT_EQ(text(stars->_getTitle()), "Stars");
    EXPECT_EQ(text(fish->_getTitle()), "Gold fish");
    DialogScreen::language(Localization::_LNG_RUSSIAN);
    EXPECT_EQ(text(fish->_getText()), Localization::_getLocalization(InfoBoxStars::GOLD_FISH_TEXT));
    DialogScreen::language(Localization::_LNG_ENGLISH);
    stars->_activate(true);
    // Activation is what attaches the box to the GUI tree, so the title is looked for under the
    // root.
    EXPECT_TRUE(s.guiRoot->contains(*stars->_getTitle()));
    stars->_activate(false);
}

}  // namespace
}  // namespace morvi::popUp
