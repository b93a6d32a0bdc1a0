// The trainings as the application wires them: the rules, the marker, the
// window and real trainings buttons (one alone, and those of the in-game menu
// and the level-completed dialog), the share paid through the house rewarded
// video, on the dialogs' test screen.

#include <gtest/gtest.h>

#include <vector>

#include "achievements/ButtonMorviAchievemets.h"
#include "achievements/TrainingsFixture.h"
#include "controller/RewardedVideoAds.h"
#include "controller/TrainingsController.h"
#include "economy/AdsManager.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/PopUpLevelCompleted.h"
#include "popUp/PopUpNotice.h"
#include "DialogPictures.h"
#include "support/HouseAdverts.h"

namespace morvi::controller {
namespace {

using achievements::ButtonMorviAchievemets;
using playerProfile::GAchStatus;
using playerProfile::GlobalAchievements;
using playerProfile::GoldLogic;
using popUp::test::DialogScreen;

// One game's trainings for the whole run, as the game keeps its dialogs;
// the player starts at 29 completed levels.
struct Game {
    trainingstest::Rules rules{29};
    platform::Ads ads{DialogScreen::rt(), *DialogScreen::get().renderer, DialogScreen::get().engine};
    economy::AdsManager adsManager{ads};
    RewardedVideoAds video{adsManager, DialogScreen::rt()};
    ButtonMorviAchievemets button{DialogScreen::rt()};
    popUp::PopUpInGameMenu inGameMenu{*DialogScreen::get().gui, *DialogScreen::get().hub, DialogScreen::rt()};
    popUp::PopUpLevelCompleted levelCompleted{*DialogScreen::get().gui, *DialogScreen::get().hub,
                                              DialogScreen::rt()};
    // Declared last because it takes the profile from rules and the address of video; both have to
    // be there before it and outlive it.
    TrainingsController trainings{*rules.profile, *DialogScreen::get().gui, *DialogScreen::get().hub,
                                  DialogScreen::rt(), &video};
    // The order has no meaning; the tests ask the same of all three.
    std::vector<ButtonMorviAchievemets*> buttons() {
        return {&button, &inGameMenu._getAchievementsButton(), &levelCompleted._getAchievementsButton()};
    }
    // Each button is handed over as three callbacks, for visibility, lighting and the new mark, so
    // the controller needs no button type. b is captured by value, since the loop variable is gone
    // when the callbacks run. All buttons are added before _initAfterEvents, and both dialogs'
    // signals lead to the same _open.
    Game() {
        for (ButtonMorviAchievemets* b : buttons())
            trainings._addButton({[b](bool v) { b->_achievementsButtonVisible(v); },
                                  [b](bool on) { b->_achievemetnsButtonLighting(on); },
                                  [b] { b->_achievemetnsButtonNew(); }});
        inGameMenu.SIGNAL_OPEN_ACHIEVEMETNS.add([this] { trainings._open(); });
        levelCompleted.SIGNAL_OPEN_ACHIEVEMETNS.add([this] { trainings._open(); });
        trainings._getWindowMediator()._setConectionStatus(true);
        trainings._initAfterEvents();
    }
    // The dialog screen is made first, as the members take its gui and hub. Tests that call get()
    // share one Game, so completed levels, shared trainings and open windows pass from one test to
    // the next.
    static Game& get() {
        test::dialogScreen();
        static Game* g = test::keptWorld<Game>();
        return *g;
    }
    // Reports a win whose earlier rank is "none" straight to the controller; no level is played
    // and the profile's count of completed levels is left to the test.
    void win(const std::string& rank) {
        trainings._levelCompleted("classic/world_0/level_1", "none", rank, false, true, true, true, std::nullopt,
                                  false, false, false);
    }
    bool waitVideoReady() { return testsupport::waitVideoReady(ads, DialogScreen::rt()); }
    void closeAdvert() { testsupport::closeAdvert(ads, DialogScreen::rt()); }
};

TEST(TrainingsController, SwitchOnAtThirtyCountOnceAndPayAShareOnce) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    trainingstest::Rules& r = g.rules;
    for (ButtonMorviAchievemets* b : g.buttons()) EXPECT_FALSE(b->_isActive()) << "locked below 30 completed levels";
    EXPECT_FALSE(g.trainings._getRules()._isActive());

    // The 30th level won: on, lit the very first time, that result counted once.
    r.profile->_setLevelCompletedCounter(30);
    // The counter was raised by hand first, so the controller finds 30 when this win is reported.
    g.win("ach4");
    for (ButtonMorviAchievemets* b : g.buttons()) {
        EXPECT_TRUE(b->_isActive());
        EXPECT_TRUE(b->_isLighting());
    }
    // One win with "ach4" counts in both categories. A 2 here would mean that the result which
    // switched the trainings on was counted again.
    EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_MEMORY), 1);
    EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_LOGIC), 1);

    // Opening the window ends the lighting; its close button closes it.
    g.trainings._open();
    EXPECT_TRUE(g.trainings._getWindow()._getActivated());
    for (ButtonMorviAchievemets* b : g.buttons()) EXPECT_FALSE(b->_isLighting());
    g.trainings._getWindow().SIGNAL_CLICK_CLOSE.dispatch();
    EXPECT_FALSE(g.trainings._getWindow()._getActivated());

    // A completed training, shared through a watched video: paid once.
    r.profile->_globalAchievementsUpdate(
        GlobalAchievements::LOGIC_1,
        GAchStatus(GlobalAchievements::LOGIC_1, GlobalAchievements::CATEGORY_LOGIC, GAchStatus::STATE_COMPLETED, false));
    // The status was written straight into the profile, past the controller, so the set-up runs a
    // second time before the window opens.
    g.trainings._initAfterEvents();
    g.trainings._open();
    // Lets the window come to rest before its icon is tapped.
    DialogScreen::step(40);
    ASSERT_TRUE(g.waitVideoReady());
    // Gold is static and shared by the tests in this process, so the payment is measured as a
    // difference and not as a balance.
    const std::int32_t before = GoldLogic::_getGold();
    // The share signal carries no training, so this tap is what picks LOGIC_1 for it.
    DialogScreen::tapAt(*g.trainings._getWindow()._getItem(GlobalAchievements::LOGIC_1)->_getIcon(), 0, 0);
    g.trainings._getWindow().SIGNAL_CLICK_SHARE.dispatch();
    EXPECT_EQ(g.ads.showing(), platform::Ads::Showing::Video);
    g.closeAdvert();
    // Read after the advert is closed, since the share is paid for a watched video.
    const std::int32_t paid = GoldLogic::_getGold() - before;
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(g.trainings._getRules()._getAchievemetnStatus(GlobalAchievements::LOGIC_1)->_shared);

    // A second video for the shared training, and another feature's video, pay nothing.
    ASSERT_TRUE(g.waitVideoReady());
    // LOGIC_1 is still the picked training, but its shared flag is set by now.
    g.trainings._getWindow().SIGNAL_CLICK_SHARE.dispatch();
    g.closeAdvert();
    ASSERT_TRUE(g.waitVideoReady());
    // Shown through the manager and not through video, so its completion belongs to no share.
    g.adsManager._showVideoAdIfReady();
    g.closeAdvert();
    EXPECT_EQ(GoldLogic::_getGold() - before, paid);
    // The window belongs to the shared Game, and the dialogs' test expects to find it closed.
    g.trainings._close();
}

TEST(TrainingsController, ACompletedTrainingIsToldInANotice) {
    ASSERT_TRUE(DialogScreen::loaded());
    test::screenFonts();
    // Own rules instead of the shared Game: they start at 30 completed levels, so the trainings
    // are on from the first win, and earlier tests' wins don't count towards the ten.
    trainingstest::Rules rules{30};
    popUp::PopUpNotice notice{*DialogScreen::get().gui, *DialogScreen::get().hub};
    // No video is needed as nothing is shared here. The notice is declared before the controller
    // that points to it, so it is destroyed after it.
    TrainingsController trainings{*rules.profile, *DialogScreen::get().gui, *DialogScreen::get().hub,
                                  DialogScreen::rt(), nullptr, &notice};
    trainings._initAfterEvents();
    // "LOGIC_1": ten first wins without a restart.
    const auto win = [&] {
        trainings._levelCompleted("classic/world_0/level_1", "none", "ach1", false, true, true, true, std::nullopt,
                                  false, false, false);
    };
    // Nine wins are one short of the ten; the next one has to open the notice.
    for (int i = 0; i < 9; ++i) win();
    EXPECT_FALSE(notice._getActivated());
    win();
    ASSERT_TRUE(notice._getActivated());
    // A missing text becomes an empty one and fails the comparison.
    EXPECT_EQ(notice._getTitle()->_getText().value_or(""), "Achievement Strategist");
    EXPECT_EQ(notice._getLine()->_getText().value_or(""), "completed!");
    // The key is compared letter by letter, the spelling of its ending included.
    EXPECT_EQ(TrainingsController::_titleKey(GlobalAchievements::MEMORY_LIST_2),
              "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_MEMORY_LIST_2_TITTLE");
}

// A tap on either dialog's trainings button opens the window over it; closing
// the window leaves the dialog open.
TEST(TrainingsController, TheDialogsTrainingsButtonsOpenTheWindowOverThem) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    gui::PopUpAbstract* dialogs[] = {&g.inGameMenu, &g.levelCompleted};
    // Paired with dialogs by index: taps[i] has to be the button of dialogs[i].
    ButtonMorviAchievemets* taps[] = {&g.inGameMenu._getAchievementsButton(),
                                      &g.levelCompleted._getAchievementsButton()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        dialogs[i]->_activate(true);
        DialogScreen::step(40);
        ASSERT_FALSE(g.trainings._getWindow()._getActivated());
        // A real tap at the button's area, so it also shows that the open dialog lets its button
        // be reached. The window is then closed by its signal alone.
        DialogScreen::tapAt(*taps[i]->m_buttonArea->_getGraphics(), 20, 20);
        EXPECT_TRUE(g.trainings._getWindow()._getActivated());
        g.trainings._getWindow().SIGNAL_CLICK_CLOSE.dispatch();
        EXPECT_FALSE(g.trainings._getWindow()._getActivated());
        EXPECT_TRUE(dialogs[i]->_getActivated());
        // Closed before the next round, so that the second dialog is tested without the first one
        // open.
        dialogs[i]->_activate(false);
    }
}

TEST(TrainingsController, TheBackOfTheInfoDialogsAndTheWindowClosesThemAll) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    g.trainings._open();
    g.trainings._getBasicInfo()._activate(true);
    // The info dialog's own click closes it, with no call to _close.
    g.trainings._getBasicInfo().SIGNAL_CLICK.dispatch();
    EXPECT_FALSE(g.trainings._getBasicInfo()._getActivated());
    g.trainings._getSprintInfo()._activate(true);
    // The sprint info is left open on purpose: one _close has to take both it and the window
    // beneath.
    g.trainings._close();
    EXPECT_FALSE(g.trainings._getSprintInfo()._getActivated());
    EXPECT_FALSE(g.trainings._getWindow()._getActivated());
}

}  // namespace
}  // namespace morvi::controller
