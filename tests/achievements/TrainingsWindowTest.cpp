// The trainings window, its mediator and the info dialogs over the rules,
// on the dialogs' test screen with the shipped atlases and English texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TrainingsFixture.h"
#include "achievements/ButtonMorviAchievemets.h"
#include "achievements/GlobalAchievementsPopUpMediator.h"
#include "achievements/PopUpGAchBasicInfo.h"
#include "achievements/PopUpGAchSprintInfo.h"
#include "achievements/PopUpGlobalAchievements.h"
#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/DialogScreen.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpNoAdsAvaible.h"

using namespace trainingstest;
using achievements::GAchBottomLine;
using achievements::GlobalAchievementsPopUpMediator;
using achievements::PopUpGAchBasicInfo;
using achievements::PopUpGAchSprintInfo;
using achievements::PopUpGlobalAchievements;
using morvi::popUp::test::DialogScreen;

namespace {

// A field without a text reads as an empty string, so comparisons need no check for a missing
// value.
std::string text(morvi::fonts::MTextField* f) { return f->_getText().value_or(""); }

// The advert service's rewarded videos, by hand.
struct FakeVideo : morvi::interfaces::IRewardedVideo {
    // Tests flip this by hand; changing it does not send readySignal.
    bool ready = true;
    int shown = 0;
    bool _isVideoReady() const override { return ready; }
    void _showVideo(const void* requester) override {
        // The request is announced before the ready check, so listeners learn who asked even when
        // no video can be shown. The requester pointer is what lets the mediator tell its own
        // request from another feature's.
        requested.dispatch(requester);
        if (ready) ++shown;
    }
    platform::Signal<>& _signalVideoReady() override { return readySignal; }
    platform::Signal<>& _signalVideoCompleted() override { return completed; }
    platform::Signal<const void*>& _signalVideoRequested() override { return requested; }
    // Nothing in the fake ends a video. A test dispatches completed itself, at the moment it wants
    // the video to finish.
    platform::Signal<> readySignal, completed;
    platform::Signal<const void*> requested;
};

// Made once, as the game keeps them.
struct Windows {
    PopUpGlobalAchievements window{*DialogScreen::get().gui, *DialogScreen::get().hub, DialogScreen::rt()};
    PopUpGAchBasicInfo basic{*DialogScreen::get().gui, *DialogScreen::get().hub};
    // The sprint dialog needs the current time to tell running days from finished ones, so it gets
    // the same clock as the rules.
    PopUpGAchSprintInfo sprint{*DialogScreen::get().gui, *DialogScreen::get().hub,
                               [] { return DialogScreen::rt().wallClock(); }};
    morvi::popUp::PopUpGoOnlineCollectAdds goOnline{*DialogScreen::get().gui, *DialogScreen::get().hub};
    morvi::popUp::PopUpNoAdsAvaible noAds{*DialogScreen::get().gui, *DialogScreen::get().hub};
    static Windows& get() {
        // Built on first use and never deleted, so the windows are not torn down during program
        // exit. They are shared between tests, and state left in them would reach the next one.
        static Windows* w = new Windows();
        return *w;
    }
};

// One test's trainings: a profile, the rules on the screen's clock, the
// mediator over the shared window, everything closed again at the end.
struct Trainings {
    explicit Trainings(std::int32_t levels = 30) : rules(levels), w(Windows::get()) {
        // Replaces the profile that Rules made, because that one reads the clock of its own
        // runtime. Windows, rules and profile have to agree on the time for sprint days to match.
        rules.profile = std::make_unique<playerProfile::PlayerProfile>([] { return DialogScreen::rt().wallClock(); },
                                                                       [] { return 0.5; });
        rules.profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // A throwaway Rules supplies the starting statuses, which are copied record by record into
        // the new profile.
        Rules fresh(levels);
        for (const Value& s : fresh.profile->_globalAchievementsGet())
            rules.profile->_globalAchievementsPush(GAchStatus::_getGAchStatus(s));
        rules.profile->_setLevelCompletedCounter(levels);
        // rules.start() is never called here, so rules.rules stays null and helpers such as
        // state() cannot be used through it. Tests go through mediatorRules instead.
        mediatorRules = std::make_unique<GlobalAchievementsMediator>(*rules.profile,
                                                                     [] { return DialogScreen::rt().wallClock(); });
        mediatorRules->_initAfterEvents();
        mediator = std::make_unique<GlobalAchievementsPopUpMediator>(w.window, w.basic, w.sprint, *mediatorRules, &video);
        mediator->_setConectionStatus(true);
        // Read after _initAfterEvents, which settles whether the trainings are on. With 12 levels
        // this passes false and the window shows locks.
        mediator->_achievementsEnabled(mediatorRules->_isActive());
    }
    ~Trainings() {
        // The list type is spelled out because the pointers have different types and need a common
        // base. This body runs before the members are destroyed, so the mediator still exists
        // while its windows close.
        for (morvi::gui::PopUpAbstract* p : std::initializer_list<morvi::gui::PopUpAbstract*>{
                 &w.window, &w.basic, &w.sprint, &w.goOnline, &w.noAds})
            p->_activate(false);
        // The selection lives in the shared window and would otherwise outlast the test.
        w.window._unselectItem();
    }
    // Writes one record and leaves its neighbours alone, so a test has to set the whole chain
    // itself, for example MEMORY_1 completed and then MEMORY_2 in progress.
    void setState(const std::string& id, const std::string& state, bool shared = false) {
        rules.profile->_globalAchievementsUpdate(
            id, GAchStatus(id, GlobalAchievements()._getAchievementCategory(id), state, shared));
        // The rules load statuses here; without this call they would go on with the old ones.
        mediatorRules->_initAfterEvents();
    }
    void open() {
        // Redrawn first, so the window opens with the current states.
        mediator->_redraw();
        w.window._activate(true);
    }
    void select(const std::string& id) {
        // Taps the icon on the test screen rather than calling the window's select method, so the
        // input path is tested too.
        DialogScreen::tapAt(*w.window._getItem(id)->_getIcon(), 0, 0);
    }
    GAchBottomLine& line() { return w.window._getGAchBottomLine(); }

    Rules rules;
    Windows& w;
    // Declared before the mediator that holds its address, so it is destroyed after it.
    FakeVideo video;
    std::unique_ptr<GlobalAchievementsMediator> mediatorRules;
    std::unique_ptr<GlobalAchievementsPopUpMediator> mediator;
};

}  // namespace

TEST(TrainingsWindow, EachIconShowsItsStateAndShareMark) {
    // Stops the test if the screen did not load, since the checks below compare textures.
    ASSERT_TRUE(DialogScreen::loaded());
    Trainings t;
    t.setState(GlobalAchievements::MEMORY_1, GAchStatus::STATE_COMPLETED, true);
    t.setState(GlobalAchievements::MEMORY_2, GAchStatus::STATE_PROGRESS);
    t.setState(GlobalAchievements::LOGIC_1, GAchStatus::STATE_COMPLETED, false);
    t.open();
    auto* m1 = t.w.window._getItem(GlobalAchievements::MEMORY_1);
    auto* m2 = t.w.window._getItem(GlobalAchievements::MEMORY_2);
    auto* m3 = t.w.window._getItem(GlobalAchievements::MEMORY_3);
    auto* l1 = t.w.window._getItem(GlobalAchievements::LOGIC_1);
    // The icon's brightness gives the state: 0.6 completed, 1 in progress, 0.3 locked.
    EXPECT_DOUBLE_EQ(m1->_getIcon()->red(), 0.6);
    EXPECT_TRUE(m1->_getDone()->visible());
    // The tick tells whether a completed training was shared: gold for MEMORY_1, which was, and
    // silver for LOGIC_1, which was not.
    EXPECT_EQ(m1->_getDone()->_getGTexture(), config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::doneBigGold));
    EXPECT_EQ(l1->_getDone()->_getGTexture(), config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::doneBigSilver));
    EXPECT_DOUBLE_EQ(m2->_getIcon()->red(), 1);
    EXPECT_FALSE(m2->_getDone()->visible());
    EXPECT_FALSE(m2->_getLock()->visible());
    // MEMORY_3 was never set here and keeps the locked state the profile started with.
    EXPECT_DOUBLE_EQ(m3->_getIcon()->red(), 0.3);
    EXPECT_TRUE(m3->_getLock()->visible());
    // The redraw unselects and asks the player to choose.
    EXPECT_TRUE(t.line()._messageShown());
    EXPECT_EQ(text(t.line()._getMessage()._getGraphics()), "Choose your training");
}

TEST(TrainingsWindow, BeforeThirtyLevelsEverythingIsLockedAndATapChangesNothingElse) {
    Trainings t(12);
    t.open();
    // The first training of each chain is stored as in progress, yet it shows a lock too: while
    // the trainings are off, that overrides the stored states.
    for (const auto& item : t.w.window._getItems()) EXPECT_TRUE(item->_getLock()->visible());
    EXPECT_EQ(text(t.line()._getMessage()._getGraphics()), "Unlocks at level 30");
    DialogScreen::step(40);
    t.select(GlobalAchievements::LOGIC_1);
    // The tap is accepted, and mediator and window both hold the selection. The bottom line still
    // keeps its message instead of the training's info.
    EXPECT_EQ(t.mediator->_getSelected(), GlobalAchievements::LOGIC_1);
    EXPECT_TRUE(t.w.window._getItem(GlobalAchievements::LOGIC_1)->_isSelected());
    EXPECT_TRUE(t.line()._messageShown());
}

TEST(TrainingsWindow, TheBottomLineAndTakeFollowTheSelectedTraining) {
    Trainings t;
    // Covers four situations: completed and unshared, in progress, completed and shared, and
    // locked behind an earlier training.
    t.setState(GlobalAchievements::LOGIC_1, GAchStatus::STATE_COMPLETED);
    t.setState(GlobalAchievements::LOGIC_2, GAchStatus::STATE_COMPLETED);
    t.setState(GlobalAchievements::LOGIC_3, GAchStatus::STATE_PROGRESS);
    t.setState(GlobalAchievements::MEMORY_1, GAchStatus::STATE_COMPLETED, true);
    t.open();
    DialogScreen::step(40);
    struct Case {
        const std::string* id;
        bool info, completedMark;
        GAchBottomLine::Take take;
        // -1 means the price is not checked, because TAKE is already used up or the info line is
        // hidden.
        std::int32_t coins;
    };
    const Case cases[] = {
        {&GlobalAchievements::LOGIC_2, true, true, GAchBottomLine::Take::Active, 100},
        {&GlobalAchievements::LOGIC_3, true, false, GAchBottomLine::Take::Locked, 150},
        {&GlobalAchievements::MEMORY_1, true, true, GAchBottomLine::Take::Completed, -1},
        {&GlobalAchievements::MEMORY_3, false, false, GAchBottomLine::Take::Completed, -1},
    };
    for (const Case& c : cases) {
        t.select(*c.id);
        EXPECT_EQ(t.line()._infoShown(), c.info) << *c.id;
        // A locked training shows only the message, so the remaining columns of its row are not
        // read.
        if (!c.info) {
            EXPECT_EQ(text(t.line()._getMessage()._getGraphics()), "You must complete the previous training");
            continue;
        }
        EXPECT_EQ(t.line()._completedMarkShown(), c.completedMark) << *c.id;
        EXPECT_EQ(t.line()._takeState(), c.take) << *c.id;
        if (c.coins >= 0) {
            EXPECT_EQ(t.line()._getTakeButton()._getValue(), c.coins) << *c.id;
        }
        EXPECT_FALSE(text(t.line()._getTextInfo()).empty());
    }
    // A locked TAKE opens the info dialog instead: the counter one for logic.
    t.select(GlobalAchievements::LOGIC_3);
    // LOGIC_3 is still in progress, so its TAKE must not start a video, which the count of 0 below
    // confirms.
    DialogScreen::tapAt(*t.line()._getTakeButton().m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_TRUE(t.w.basic._getActivated());
    EXPECT_EQ(t.video.shown, 0);
}

TEST(TrainingsWindow, AShareIsPaidOnceForItsTrainingAndGivenUpWhenTheVideoGoesElsewhere) {
    Trainings t;
    t.setState(GlobalAchievements::LOGIC_1, GAchStatus::STATE_COMPLETED);
    t.setState(GlobalAchievements::LOGIC_2, GAchStatus::STATE_COMPLETED);
    t.open();
    DialogScreen::step(40);
    // Gold is global and may hold coins from earlier tests, so only the difference is checked.
    const std::int32_t before = playerProfile::GoldLogic::_getGold();

    t.select(GlobalAchievements::LOGIC_2);
    t.w.window.SIGNAL_CLICK_SHARE.dispatch();
    t.w.window.SIGNAL_CLICK_SHARE.dispatch();  // a second press waits for the same payment
    // Both presses reach the video service, but they share one pending payment.
    EXPECT_EQ(t.video.shown, 2);
    t.select(GlobalAchievements::LOGIC_1);  // the selection moves before the video ends
    // The first completion pays 100 coins for LOGIC_2, the training selected when SHARE was
    // pressed, not for LOGIC_1, which is selected now. The second finds nothing pending and pays
    // nothing.
    t.video.completed.dispatch();
    t.video.completed.dispatch();
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), before + 100);
    EXPECT_TRUE(t.mediatorRules->_getAchievemetnStatus(GlobalAchievements::LOGIC_2)->_shared);
    EXPECT_FALSE(t.mediatorRules->_getAchievemetnStatus(GlobalAchievements::LOGIC_1)->_shared);

    // Another feature's video, and a closed window, pay no training.
    t.w.window.SIGNAL_CLICK_SHARE.dispatch();
    // LOGIC_1 is pending from the line above. A request under another address makes the mediator
    // drop it, so the completion that follows belongs to someone else.
    t.video._showVideo(&t);
    t.video.completed.dispatch();
    EXPECT_EQ(t.mediator->_getPendingShare(), std::nullopt);
    t.w.window.SIGNAL_CLICK_SHARE.dispatch();
    t.w.window._activate(false);
    // The closed window is noticed in the update, which gives up the pending share before the
    // video ends.
    t.mediator->_update();
    t.video.completed.dispatch();
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), before + 100);
    EXPECT_FALSE(t.mediatorRules->_getAchievemetnStatus(GlobalAchievements::LOGIC_1)->_shared);
}

TEST(TrainingsWindow, OfflineOrWithoutAVideoTheNoticesOpen) {
    Trainings t;
    t.setState(GlobalAchievements::LOGIC_1, GAchStatus::STATE_COMPLETED);
    t.open();
    DialogScreen::step(40);
    t.select(GlobalAchievements::LOGIC_1);
    t.mediator->_setConectionStatus(false);
    t.w.window.SIGNAL_CLICK_SHARE.dispatch();
    EXPECT_TRUE(t.w.goOnline._getActivated());
    // Offline, no share is kept waiting, so going online later does not start a video by itself.
    EXPECT_EQ(t.mediator->_getPendingShare(), std::nullopt);
    // Closed by hand so the second half starts without the first notice.
    t.w.goOnline._activate(false);

    t.mediator->_setConectionStatus(true);
    t.video.ready = false;
    t.w.window.SIGNAL_CLICK_SHARE.dispatch();
    EXPECT_TRUE(t.w.noAds._getActivated());
    // Unlike the offline case, this share stays pending, which is why the ready signal below can
    // start the video.
    EXPECT_EQ(t.video.shown, 0);
    // Set before the signal, because the fake counts a video only while ready is true.
    t.video.ready = true;
    t.video.readySignal.dispatch();  // shown the moment one is ready
    EXPECT_EQ(t.video.shown, 1);
}

TEST(TrainingsWindow, ANewTrainingIsSelectedAtOnceAndCelebrated450MsLater) {
    for (bool closeEarly : {false, true}) {
        Trainings t;
        t.setState(GlobalAchievements::MEMORY_1, GAchStatus::STATE_COMPLETED);
        // Given before open(), whose redraw would otherwise leave nothing selected and show the
        // prompt to choose.
        t.mediator->_setLastNewAchievement(GlobalAchievements::MEMORY_1);
        t.open();
        EXPECT_EQ(t.w.window._getSelected(), t.w.window._getItem(GlobalAchievements::MEMORY_1));
        EXPECT_TRUE(t.line()._infoShown());
        // A frame is 25 ms, so 16 frames stop short of the 450 ms delay and the 4 after them reach
        // 500 ms. Closing the window in between must cancel the celebration.
        DialogScreen::step(16);  // 400 ms
        EXPECT_TRUE(t.w.window._getFireWorks()._getForceParticles().empty());
        if (closeEarly) t.w.window._activate(false);
        DialogScreen::step(4);
        const bool celebrated = !t.w.window._getFireWorks()._getForceParticles().empty();
        EXPECT_EQ(celebrated, !closeEarly);
        EXPECT_EQ(t.w.window._getStarAnimation()._isActive(), !closeEarly);
        EXPECT_EQ(t.w.window._getItem(GlobalAchievements::MEMORY_1)->_hasFlare(), !closeEarly);
        // The window is shared with the next round and later tests, so the animation is run to its
        // end here.
        DialogScreen::step(300);  // the flare's hold and shrink
    }
}

TEST(TrainingsWindow, TheSelectionFrameClosesInThenBreathes) {
    Trainings t;
    t.open();
    DialogScreen::step(40);
    auto* item = t.w.window._getItem(GlobalAchievements::MEMORY_3);  // frame size 60
    // Selected directly, without a tap, so the frame count starts at a known point.
    item->_select(true);
    const auto& frame = item->_getSelector();
    DialogScreen::step();
    // The frame starts at 1.3 times its size, 60 * 1.3 = 78, and is down to 60 nine frames later.
    EXPECT_DOUBLE_EQ(frame._getSize(), 78);
    DialogScreen::step(9);
    EXPECT_DOUBLE_EQ(frame._getSize(), 60);
    // Extremes start out of range, so the first sample replaces both. The swing is uneven around
    // 60: 2 below and 3 above.
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 120; ++i) {
        DialogScreen::step();
        low = std::min(low, frame._getSize());
        high = std::max(high, frame._getSize());
    }
    EXPECT_NEAR(low, 58, 0.1);
    EXPECT_NEAR(high, 63, 0.1);
}

TEST(TrainingInfo, TheCounterShowsTheCountOrTheTargetWhenDone) {
    Trainings t;
    t.rules.profile->_addCustomObject(GlobalAchievements::CATEGORY_LOGIC, counter(4));
    // Makes the rules load the stored 4, so the model passed to the dialog carries it.
    t.mediatorRules->_initAfterEvents();
    auto* model = t.mediatorRules->_getAchievementModel(GlobalAchievements::LOGIC_1);
    t.w.basic._setInfo(false, *model, GlobalAchievements::LOGIC_1);
    EXPECT_EQ(text(t.w.basic._getCounter()), "<font color='#b5fe01'>4</font>/10");
    EXPECT_EQ(text(t.w.basic._getTitle()), "Strategist");
    // With the done flag set, the target of 30 is shown on both sides, although nothing was
    // counted for MEMORY_2 here.
    t.w.basic._setInfo(true, *t.mediatorRules->_getAchievementModel(GlobalAchievements::MEMORY_2),
                       GlobalAchievements::MEMORY_2);
    EXPECT_EQ(text(t.w.basic._getCounter()), "<font color='#b5fe01'>30</font>/30");
}

// "MEMORY_LIST_2" (25 in 3 days), 30 hours after its first day began.
TEST(TrainingInfo, TheSprintShowsItsDaysAndRefreshesThemEvery40Frames) {
    Trainings t;
    // The first bucket began 30 hours ago and ended 24 hours later, 6 hours ago, exactly where the
    // second begins. The second has 18 hours left.
    const double now = DialogScreen::rt().wallClock();
    t.setState(GlobalAchievements::MEMORY_LIST_1, GAchStatus::STATE_COMPLETED);
    t.setState(GlobalAchievements::MEMORY_LIST_2, GAchStatus::STATE_PROGRESS);
    t.rules.profile->_addCustomObject(GlobalAchievements::CATEGORY_MEMORY_LIST,
                                      sprint({{5, now - 30 * HOUR}, {2, now - 6 * HOUR}}));
    t.mediatorRules->_initAfterEvents();
    t.open();
    DialogScreen::step(40);
    t.select(GlobalAchievements::MEMORY_LIST_2);
    // For a sprint training this opens the sprint dialog; the basic one belongs to the counters.
    t.w.window.SIGNAL_CLICK_MORE_INFO.dispatch();
    ASSERT_TRUE(t.w.sprint._getActivated());
    auto& s = t.w.sprint;
    // Completed means that the day is over, not that a target was met: its count is only 5 of 25.
    EXPECT_EQ(s._getDay(0)._state(), achievements::DayItem::State::Completed);
    EXPECT_TRUE(s._getDay(0)._tickShown());
    EXPECT_EQ(text(s._getDay(0)._getCount()), "5");
    EXPECT_EQ(s._getDay(1)._state(), achievements::DayItem::State::Running);
    EXPECT_EQ(text(s._getDay(1)._getCount()), "2");
    EXPECT_EQ(s._getDay(2)._state(), achievements::DayItem::State::Waiting);
    // The third day has not begun, so it shows a dash instead of a count. The fourth slot stays
    // hidden because this sprint has 3 days.
    EXPECT_TRUE(s._getDay(2)._dashShown());
    EXPECT_FALSE(s._dayShown(3));
    EXPECT_EQ(s._getDay(0)._getGraphics()->x(), 105);
    // The total adds the kept days, 5 + 2 = 7.
    EXPECT_EQ(text(s._getTotal()), "<font color='#b5fe01'>7</font>/25");
    EXPECT_EQ(text(s._getDay(0)._getLabel()).find(' '), std::string::npos);

    // The second day runs out while the dialog stays open.
    DialogScreen::rt().advanceTime(static_cast<std::int64_t>(18 * HOUR));
    t.mediator->_update();  // the first refresh comes at once, and the third day begins
    EXPECT_EQ(s._getDay(1)._state(), achievements::DayItem::State::Completed);
    EXPECT_EQ(s._getDay(2)._state(), achievements::DayItem::State::Running);
    DialogScreen::rt().advanceTime(static_cast<std::int64_t>(100 * HOUR));
    // The refresh that just happened restarts the wait, so 39 updates still show the old days
    // although the clock is 100 hours further on.
    for (int i = 0; i < 39; ++i) t.mediator->_update();
    EXPECT_EQ(s._getDay(2)._state(), achievements::DayItem::State::Running);
    t.mediator->_update();  // the 40th frame rolls the days to now: all lapsed, one new day
    EXPECT_EQ(s._getDay(0)._state(), achievements::DayItem::State::Running);
    EXPECT_EQ(s._getDay(1)._state(), achievements::DayItem::State::Waiting);
}

TEST(ButtonMorviAchievemets, LitItTurnsAFlareAndLockedItStillAsksForTheWindow) {
    achievements::ButtonMorviAchievemets button(DialogScreen::rt());
    // Put on the shared screen so that the tap below can find it.
    DialogScreen::get().guiRoot->addChild(*button._getGraphics());
    button._getGraphics()->x(200);
    button._getGraphics()->y(200);
    EXPECT_FALSE(button._flareShown());
    button._achievemetnsButtonLighting(true);
    EXPECT_TRUE(button._flareShown());
    // The new-training effect is run for a few frames while lit, and switching the light off must
    // still remove the flare.
    button._achievemetnsButtonNew();
    for (int i = 0; i < 10; ++i) button._update();
    button._achievemetnsButtonLighting(false);
    EXPECT_FALSE(button._flareShown());

    // False locks the button and gives it a label rather than hiding it; clicks are still sent, as
    // the tap below shows.
    button._achievementsButtonVisible(false);
    EXPECT_FALSE(button._isActive());
    ASSERT_NE(button._getLockLabel(), nullptr);
    int clicks = 0;
    button.SIGNAL_CLICK.add([&](const gstage::UserData&) { ++clicks; });
    DialogScreen::tapAt(*button.m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_EQ(clicks, 1);
    button._achievementsButtonVisible(true);
    EXPECT_TRUE(button._isActive());
    // The button is local and the root is shared, so it has to be taken off before it goes out of
    // scope.
    DialogScreen::get().guiRoot->removeChild(*button._getGraphics());
}
