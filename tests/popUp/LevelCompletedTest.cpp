// The level-completed dialog: its controls' signals, and the star sequence
// paying each new star's coins once, at its flare's arrival or at once when
// the dialog closes first.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "DialogScreen.h"
#include "engine/Achievements.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpLevelCompleted.h"

namespace morvi::popUp {
namespace {

using engine::Achievements;
using localisation::Localization;
using playerProfile::GoldLogic;
using test::DialogScreen;

// One dialog serves all the tests below and is never deleted. Its result, lit stars and buttons
// carry over, so a test sets what it relies on and closes the dialog when done.
PopUpLevelCompleted& dialog() {
    static auto* d = new PopUpLevelCompleted(*DialogScreen::get().gui, *DialogScreen::get().hub,
                                             *DialogScreen::get().runtime);
    return *d;
}

// Pays the level's pending coins as the game does: one amount per finished
// coin animation, taken off the front of the list.
struct Payer {
    // Amounts still to be paid, in the order the stars arrive.
    std::deque<std::int32_t> pending;
    std::vector<std::int32_t> frames;  // the frame of each payment, counted from the opening
    int frame = 0;
    // Declared after the members its callback uses, so they exist before it can fire, and it is
    // destroyed before them.
    test::Listen<> listen{dialog().SIGNAL_GOLD_ANIMATION_FINISH, [this] {
                              // The frame is noted before the empty check, so a signal too many
                              // still shows up in the size of frames even though it adds no coins.
                              frames.push_back(frame);
                              if (pending.empty()) return;
                              GoldLogic::_addGold(pending.front());
                              pending.pop_front();
                          }};
    // Takes the old result first, while _getGoldFromAchievements takes the new one first. Zero
    // amounts are dropped so that each pending entry stands for one expected signal. The account
    // starts at 100, which makes the sums in the tests easy to follow: three stars from nothing
    // end at 106.
    Payer(const std::string& oldResult, const std::string& newResult) {
        for (std::int32_t c : Achievements::_getGoldFromAchievements(newResult, oldResult, true))
            if (c != 0) pending.push_back(c);
        GoldLogic::_init();
        GoldLogic::_setGoldAbsolute(100);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the screen steps, so a payment made during this step carries this
            // step's number. A payment made between steps, as on closing, carries the number of
            // the last one.
            ++frame;
            DialogScreen::step();
        }
    }
};

TEST(LevelCompletedStars, EachNewStarIsPaidOnceAsItsFlareArrives) {
    ASSERT_TRUE(DialogScreen::loaded());
    auto& d = dialog();
    // From no result to three stars the pending amounts are 1, 2 and 3, one for each star.
    Payer pay(Achievements::ACHIEVEMENT_NONE, Achievements::ACHIEVEMENT_STAR_3);
    d._setVictory(true, true, Achievements::ACHIEVEMENT_NONE, Achievements::ACHIEVEMENT_STAR_3);
    EXPECT_EQ(d._getStarsGained(), 3);
    EXPECT_EQ(d._getLit(), (std::vector<bool>{false, false, false, false}));
    d._activate(true);
    // Stops one frame short of the first star's delay, where nothing may be lit yet. The 400
    // frames after it are ample for all three flares to arrive.
    pay.step(PopUpLevelCompleted::FIRST_STAR_DELAY - 1);
    EXPECT_EQ(d._getLit()[0], false) << "the first star waits for the scale-in";
    pay.step(400);
    ASSERT_EQ(pay.frames.size(), 3u);
    EXPECT_LT(pay.frames[0], pay.frames[1]);
    EXPECT_LT(pay.frames[1], pay.frames[2]) << "one arrival after another, not all at once";
    EXPECT_EQ(GoldLogic::_getGold(), 100 + 1 + 2 + 3);
    EXPECT_EQ(d._getLit(), (std::vector<bool>{true, true, true, false}));
    // Opened again without a new _setVictory, the dialog must treat its stars as already paid, so
    // the count stays at 3 and the gold at 106.
    d._activate(false);
    d._activate(true);
    pay.step(400);
    d._activate(false);
    EXPECT_EQ(pay.frames.size(), 3u) << "closing and opening again pays nothing more";
    EXPECT_EQ(GoldLogic::_getGold(), 106);
}

TEST(LevelCompletedStars, ClosedDuringTheSequenceItPaysTheRestAtOnce) {
    auto& d = dialog();
    // The first star is already held, so the second and third are new and worth 2 and 3: 100
    // becomes 102 at the first arrival and 105 at the close. The gold fish has the fourth light
    // but sends no payment signal.
    Payer pay(Achievements::ACHIEVEMENT_STAR_1, Achievements::ACHIEVEMENT_GOLD_FISH);
    d._setVictory(true, true, Achievements::ACHIEVEMENT_STAR_1, Achievements::ACHIEVEMENT_GOLD_FISH);
    EXPECT_EQ(d._getStarsGained(), 2) << "the gold fish is no star";
    EXPECT_EQ(d._getLit(), (std::vector<bool>{true, false, false, false}));
    // The loop below goes one frame at a time to stop right after the first payment, with the
    // other star still unpaid. Its limit of 400 frames keeps a missing signal from hanging the
    // test.
    d._activate(true);
    while (pay.frames.empty() && pay.frame < 400) pay.step(1);
    ASSERT_EQ(pay.frames.size(), 1u);
    EXPECT_EQ(GoldLogic::_getGold(), 102);
    // The remaining star is paid inside this call. No frame passes, so its recorded frame equals
    // the current count, and all four lights are on at once.
    d._activate(false);
    EXPECT_EQ(pay.frames.size(), 2u);
    EXPECT_EQ(pay.frames[1], pay.frame) << "paid as it closed";
    EXPECT_EQ(GoldLogic::_getGold(), 105);
    EXPECT_EQ(d._getLit(), (std::vector<bool>{true, true, true, true}));
    // Further frames would expose a flare that still pays on arrival although the close has
    // already settled its star.
    pay.step(200);
    EXPECT_EQ(pay.frames.size(), 2u) << "the flares in flight pay no more";
}

TEST(LevelCompletedStars, ClosedBeforeAnyFlareItPaysEveryStarOnce) {
    auto& d = dialog();
    Payer pay(Achievements::ACHIEVEMENT_NONE, Achievements::ACHIEVEMENT_STAR_2);
    d._setVictory(true, false, Achievements::ACHIEVEMENT_NONE, Achievements::ACHIEVEMENT_STAR_2);
    d._activate(true);
    // Two frames are too few for a star to be paid, so both payments, 1 and 2, come from the close
    // and bring 100 to 103. The second close finds nothing left to pay.
    pay.step(2);
    d._activate(false);
    d._activate(false);
    EXPECT_EQ(pay.frames.size(), 2u);
    EXPECT_EQ(GoldLogic::_getGold(), 103);
}

TEST(LevelCompletedStars, ADefeatOrAResultBelowTheOldOneFliesNothing) {
    // In these cases the lights follow the old result. A defeat from ach2 with ach3 reported keeps
    // two lit, and a win with ach1 after ach3 keeps three. With ach4 all four are lit from the
    // start, the gold fish included.
    auto& d = dialog();
    const struct {
        bool victory;
        const char* oldResult;
        const char* newResult;
        std::vector<bool> lit;
    } cases[] = {{false, "ach2", "ach3", {true, true, false, false}},
                 {true, "ach3", "ach1", {true, true, true, false}},
                 {true, "ach4", "ach4", {true, true, true, true}},
                 {false, "none", "none", {false, false, false, false}}};
    for (const auto& c : cases) {
        // A new Payer for each case starts with an empty frames list, so a signal from one case
        // cannot be counted in another.
        Payer pay(c.oldResult, c.newResult);
        d._setVictory(c.victory, true, c.oldResult, c.newResult);
        d._activate(true);
        pay.step(300);
        d._activate(false);
        EXPECT_TRUE(pay.frames.empty()) << c.oldResult << " to " << c.newResult;
        EXPECT_EQ(d._getLit(), c.lit) << c.oldResult << " to " << c.newResult;
    }
}

TEST(LevelCompleted, EachControlSendsItsSignal) {
    // The listeners append to one string, so the comparisons check the order of the signals and
    // that none came twice, as well as their presence.
    auto& d = dialog();
    std::string heard;
    test::Listen<> a(d.SIGNAL_RESET, [&] { heard += "reset "; });
    test::Listen<> b(d.SIGNAL_BACK_TO_MAIN_MENU, [&] { heard += "menu "; });
    test::Listen<> c(d.SIGNAL_NEXT_LEVEL, [&] { heard += "level "; });
    test::Listen<> e(d.SIGNAL_NEXT_WORLD, [&] { heard += "world "; });
    test::Listen<> f(d.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT, [&] { heard += "collect "; });
    test::Listen<> g(d.SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS, [&] { heard += "stars "; });
    test::Listen<> h(d.SIGNAL_SHOW_INFOBOX_GOLD_FISH, [&] { heard += "fish "; });
    test::Listen<> i(d.SIGNAL_HIDE_INFOBOX, [&] { heard += "hide "; });
    d._setVictory(false, false, "none", "none");
    d._setNextLevelInfo();
    d._showCollect();
    d._activate(true);
    // Lets the opening animation finish, so the taps meet the controls at their resting places.
    DialogScreen::step(40);
    const auto icon = [](gui::ButtonMorviIcon& button) {
        DialogScreen::tapAt(*button.m_bgTexture->_getGraphics(), 20, 20);
    };
    icon(d._getReset());
    icon(d._getMainMenu());
    icon(d._getNext());
    // The same next button is tapped twice: what it sends depends on whether _setNextLevelInfo or
    // _setNextWorldInfo was called last.
    d._setNextWorldInfo();
    icon(d._getNext());
    DialogScreen::tapMiddle(*d._getCollect().m_buttonArea->_getGraphics());
    EXPECT_EQ(heard, "reset menu level world collect ");

    heard.clear();
    // Opening an info box also puts up a catcher over the dialog. The tap on reset that follows is
    // taken by the catcher, so "hide" is heard and "reset" is not. The gold fish box then closes
    // the same way on a tap near the screen's corner.
    DialogScreen::tapMiddle(*d._getStarsArea()._getGraphics());
    EXPECT_TRUE(d._isInfoBoxCatcherShown());
    icon(d._getReset());
    EXPECT_EQ(heard, "stars hide ") << "while a box is open, a tap anywhere only closes it";
    DialogScreen::tapMiddle(*d._getGoldFishArea()._getGraphics());
    DialogScreen::tap(5, 5);
    EXPECT_FALSE(d._isInfoBoxCatcherShown());
    EXPECT_EQ(heard, "stars hide fish hide ");

    heard.clear();
    d._hideCollect();
    DialogScreen::tapMiddle(*d._getCollect().m_buttonArea->_getGraphics());
    EXPECT_EQ(heard, "") << "a hidden collect button takes no taps";

    PopUpBackKeyList list;
    // The back key acts as the main menu button here: "menu" is sent, and the dialog is left for
    // the test to close.
    list._register(d, [&] { d._backClick(); });
    EXPECT_TRUE(list._backClick());
    EXPECT_EQ(heard, "menu ");
    d._activate(false);
}

// The collect pill takes taps over its whole face, label, coin and number
// alike, in every language (the row is laid out again on each change).
TEST(LevelCompleted, TheCollectButtonAnswersAcrossItsWholeFace) {
    auto& d = dialog();
    int clicks = 0;
    test::Listen<> listen(d.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT, [&] { ++clicks; });
    d._setVictory(true, true, "none", "none");
    d._showCollect();
    d._activate(true);
    DialogScreen::step(40);
    ButtonCollectV2& collect = d._getCollect();
    // The texture's own size times its graphics' scale gives the face in the coordinates the taps
    // use. It is measured once, in English, so the test also relies on the face keeping its size
    // when the language changes.
    const double width = collect.m_bgTexture->_width() * collect.m_bgTexture->_getGraphics()->_getOffsetScale();
    const double height = collect.m_bgTexture->_height * collect.m_bgTexture->_getGraphics()->_getOffsetScale();
    ASSERT_GT(width, 100);
    // Shares of the face's width. On a face 200 wide, 0.02 is a tap 4 in from the left edge, and
    // 1.05 is one 10 beyond the right edge, which must not count.
    const struct {
        double share;
        bool inside;
    } across[] = {{0.02, true}, {0.15, true}, {0.3, true}, {0.5, true}, {0.65, true},
                  {0.8, true},  {0.98, true}, {-0.05, false}, {1.05, false}};
    for (const std::string& language : {Localization::_LNG_ENGLISH, Localization::_LNG_SLOVAK,
                                        Localization::_LNG_CZECH, Localization::_LNG_RUSSIAN}) {
        DialogScreen::language(language);
        for (const auto& at : across) {
            // Cleared before each tap, so the check also catches one tap being counted twice.
            clicks = 0;
            DialogScreen::tapAt(*collect._getGraphics(), width * at.share, height / 2);
            EXPECT_EQ(clicks, at.inside ? 1 : 0) << language << " at " << at.share << " of the width";
        }
    }
    // The language is shared by all the dialogs, so English is put back for the tests that compare
    // English texts.
    DialogScreen::language(Localization::_LNG_ENGLISH);
    d._hideCollect();
    d._activate(false);
}

// Without its next button the row closes up, centred, and nothing there
// answers a tap.
TEST(LevelCompleted, WithoutTheNextButtonTheRowClosesUp) {
    auto& d = dialog();
    int next = 0;
    test::Listen<> listen(d.SIGNAL_NEXT_LEVEL, [&] { ++next; });
    d._setNextLevelInfo();
    d._activate(true);
    DialogScreen::step(40);
    const auto middleOf = [](const gui::ButtonMorviIcon& a, const gui::ButtonMorviIcon& b) {
        return (a._getGraphics()->x() + b._getGraphics()->x()) / 2;
    };
    // Main menu and next are the outer two of the three buttons, so the point halfway between them
    // is the middle of the row, where reset should stand.
    const double centred = middleOf(d._getMainMenu(), d._getNext());
    EXPECT_NEAR(d._getReset()._getGraphics()->x(), centred, 1) << "three buttons about the middle";
    d._showNext(false);
    EXPECT_FALSE(d._isNextShown());
    EXPECT_NEAR(middleOf(d._getMainMenu(), d._getReset()), centred, 1) << "two about the same middle";
    // The hidden button is tapped through its own graphics. The same tap after _showNext(true) has
    // to count, which shows that it was aimed properly here.
    DialogScreen::tapAt(*d._getNext().m_bgTexture->_getGraphics(), 20, 20);
    EXPECT_EQ(next, 0);
    d._showNext(true);
    DialogScreen::tapAt(*d._getNext().m_bgTexture->_getGraphics(), 20, 20);
    EXPECT_EQ(next, 1);
    d._activate(false);
}

TEST(LevelCompleted, TheTitleFollowsTheResultAndTheLanguage) {
    auto& d = dialog();
    d._setVictory(true, true, "none", "none");
    EXPECT_EQ(d._getTitle()->_getText().value_or(""), "Victory!");
    d._setVictory(false, true, "none", "none");
    EXPECT_EQ(d._getTitle()->_getText().value_or(""), "Try again");
    DialogScreen::language(Localization::_LNG_CZECH);
    // The expected Czech text is read from the localisation table. The check after it makes sure
    // the title really left English.
    EXPECT_EQ(d._getTitle()->_getText().value_or(""), Localization::_getLocalization("#POPUP_DEFEAT_DEFEAT"));
    EXPECT_NE(d._getTitle()->_getText().value_or(""), "Try again");
    DialogScreen::language(Localization::_LNG_ENGLISH);
}

}  // namespace
}  // namespace morvi::popUp
