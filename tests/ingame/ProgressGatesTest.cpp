/*
 * Checks how a player's progress opens the HUD piece by piece and how the tutorials guide, block
 * and release input. Starting a level announces it as preparing, which makes the
 * PlayerProgressMediator set widget visibility, weapon states and shot speed and begin a tutorial
 * if the level has one. Frames then drive the mediator's updates. Unlocks are kept in the profile,
 * so the order of level starts within a test matters: later checks build on what earlier starts
 * opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ingame/BossManager.h"
#include "ingame/HudScene.h"
#include "ingame/PlayerProgressConst.h"
#include "ingame/PlayerProgressMediator.h"
#include "ingame/TutorialHandMove.h"
#include "ingame/TutorialHandOnPlace.h"

namespace morvi::ingame::test {
namespace {

std::string id(int world, int level) {
    return "classic/world_" + std::to_string(world) + "/level_" + std::to_string(level);
}

// The gates over the HUD scene, started as the controller starts a level:
// the gates while the level prepares, then the hints take the level.
struct Gates : HudScene {
    // Declared before the mediator, which is given references to both hands and must not outlive
    // them.
    TutorialHandOnPlace hand{*guiManager, hub};
    TutorialHandMove handMove{*guiManager, hub};
    std::unique_ptr<PlayerProgressMediator> progress;
    std::vector<std::string> boxes;

    Gates() : HudScene(true) {
        progress = std::make_unique<PlayerProgressMediator>(*game, *profile, hand, handMove, *spotlight, nullptr, hub,
                                                            [this] { return rt.getTimer(); });
        progress->SIGNAL_SHOW_INFO_HEALTH.add([this](bool first) { boxes.push_back(first ? "taps:first" : "taps"); });
        progress->SIGNAL_SHOW_INFO_COMOBETER.add([this](bool first) { boxes.push_back(first ? "meter:first" : "meter"); });
        // The gates run while the level is still preparing, so visibility and shot speed are set
        // before play begins. The second argument tells whether the level is in the first world,
        // which is the only one with varying shot speeds.
        game->SIGNAL_LEVEL_PREPARING.add([this](const std::string& levelId) {
            progress->_startLevel(levelId, levelId.find("world_0") != std::string::npos);
            hints->_hideSolution();
        });
        hub._onEnterFrame().add([this] { progress->_update(); });
    }
    // Ends the mediator while the members and the base scene that it refers to are still alive,
    // including the list its listeners write to. The enter-frame listener uses the mediator, so no
    // frame may run after this.
    ~Gates() { progress.reset(); }

    // Two pieces, at cells 1,1 and 4,4, with a solution that visits both. The tests rely on this
    // layout: taps go to one of these cells, and cell 3,3 is free for placing a weapon.
    void start(const std::string& levelId) {
        play(fishXml(1, 1, 3) + fishXml(4, 4, 3), 5, levelId, "bestWay=\"1,1;4,4\"", false);
    }
    bool tapsShown() { return hud->_getLifeComponent()._getGraphics()->visible(); }
    bool meterShown() { return hud->_getComberComponent()._getGraphics()->visible(); }
    bool solutionShown() { return hud->_getSolutionButton()._getGraphics()->visible(); }
    bool panelShown() { return weapons()._getGraphics()->visible(); }
    std::int32_t state(std::int32_t weapon) { return weapons()._getPanel()._getItem(weapon)->_getState(); }
};

TEST(PlayerProgressConst, ShotSpeedByLevelAndTheTutorialLevels) {
    // The values fall in bands, and the pairs check both edges of them: levels 4 and 11 give 14,
    // 12 and 15 give 13, 16 and 23 give 12, and from 24 on it is 11. A level of -1 gets 11 as
    // well.
    const std::pair<int, int> firstWorld[] = {{0, 10}, {1, 16}, {2, 15}, {3, 15}, {4, 14}, {11, 14}, {12, 13},
                                              {15, 13}, {16, 12}, {23, 12}, {24, 11}, {40, 11}, {-1, 11}};
    for (const auto& [n, speed] : firstWorld) EXPECT_EQ(PlayerProgressConst::_shotSpeed(n, true), speed) << n;
    for (int n : {0, 1, 5, 23}) EXPECT_EQ(PlayerProgressConst::_shotSpeed(n, false), 11) << n;
    for (const std::string& t : {id(0, 23), id(2, 0), id(0, 18), id(1, 8), id(2, 5), id(0, 4), id(0, 2)})
        EXPECT_TRUE(PlayerProgressConst::_isTutorial(t)) << t;
    // Levels 0 and 1 do not count as tutorials although the hand shows the first moves there. An
    // empty id must give false too.
    for (const std::string& t : {id(0, 0), id(0, 1), id(1, 23), std::string("")})
        EXPECT_FALSE(PlayerProgressConst::_isTutorial(t)) << t;
}

// The bosses sit in levels 27 to 29 of world 1 and 42 to 44 of world 2. The negative cases take
// direct neighbours, 26 and 45, and ids with no level part, which must be answered with false.
TEST(BossManager, SixBossLevels) {
    for (const std::string& boss : {id(1, 27), id(1, 28), id(1, 29), id(2, 42), id(2, 43), id(2, 44)})
        EXPECT_TRUE(BossManager::_isBossInLevel(boss)) << boss;
    for (const std::string& other : {id(3, 57), id(1, 26), id(2, 45), std::string("classic/world_1"), std::string("")})
        EXPECT_FALSE(BossManager::_isBossInLevel(other)) << other;
}

TEST(PlayerProgressMediator, ANewProfileOpensTheHudLevelByLevel) {
    Gates g;
    g.start(id(0, 0));
    EXPECT_FALSE(g.tapsShown());
    EXPECT_FALSE(g.meterShown());
    EXPECT_FALSE(g.solutionShown());
    EXPECT_FALSE(g.panelShown());
    EXPECT_EQ(Constants::_FISH_SHOT_SPEED, 10);
    EXPECT_TRUE(g.hand._getActivated());
    EXPECT_DOUBLE_EQ(g.hand._getX(), Constants::_getPixelX(2));
    EXPECT_DOUBLE_EQ(g.hand._getY(), Constants::_getPixelY(2));
    g.tap(cellX(1), cellY(1));
    EXPECT_FALSE(g.hand._getActivated()) << "the first move takes the hand away";

    g.start(id(0, 1));
    EXPECT_DOUBLE_EQ(g.hand._getX(), Constants::_getPixelX(4));
    EXPECT_EQ(Constants::_FISH_SHOT_SPEED, 16);
    // Leaving needs both calls: switching off the game does not stand in for switching off the
    // mediator, which owns the hand's showing.
    g.game->_activate(false);
    g.progress->_activate(false);
    EXPECT_FALSE(g.hand._getActivated()) << "leaving takes it away too";

    g.game->_activate(true);
    // Started twice so that the second start finds the unlock already stored: the info box signal
    // then carries false, and the profile still counts the action once.
    g.start(id(0, 2));
    g.start(id(0, 2));
    EXPECT_TRUE(g.tapsShown());
    EXPECT_EQ(g.profile->_getPlayerActionTimes("ENABLED_LIFE_COMPONENT"), 1);
    // The same pair for the meter, whose first showing comes at level 4. The solution button must
    // stay hidden until level 6.
    g.start(id(0, 4));
    g.start(id(0, 4));
    EXPECT_TRUE(g.meterShown());
    EXPECT_FALSE(g.solutionShown());
    EXPECT_EQ(g.boxes, (std::vector<std::string>{"taps:first", "taps", "meter:first", "meter"}));
    g.start(id(0, 6));
    EXPECT_TRUE(g.solutionShown());
    EXPECT_EQ(g.progress->_getListOfAllowerdItems(), (std::vector<std::string>{"showSolution"}));
    // World 1 uses the fixed speed of 11, where level 3 of the first world would have 15.
    g.start(id(1, 3));
    EXPECT_EQ(Constants::_FISH_SHOT_SPEED, 11);

    // A boss level hides the meter and the solution button, the taps stay.
    g.start(id(1, 27));
    EXPECT_FALSE(g.meterShown());
    EXPECT_FALSE(g.solutionShown());
    EXPECT_TRUE(g.tapsShown());
    // Hiding for a boss is temporary and does not take back the unlock, so the next ordinary level
    // shows both widgets again.
    g.start(id(1, 30));
    EXPECT_TRUE(g.meterShown());
    EXPECT_TRUE(g.solutionShown());

    // A later run reads the unlocks back.
    PlayerProgressMediator again(*g.game, *g.profile, g.hand, g.handMove, *g.spotlight, nullptr, g.hub,
                                 [&g] { return g.rt.getTimer(); });
    EXPECT_TRUE(g.tapsShown());
    EXPECT_TRUE(g.meterShown());
}

TEST(PlayerProgressMediator, WeaponsOpenWithTheLevelsWon) {
    Gates g;
    // 23 levels won is one short of the count at which weapon 15 is open in ordinary levels, so
    // the panel shows at level 20 with both items locked.
    g.profile->_setLevelCompletedCounter(23);
    g.start(id(0, 20));
    EXPECT_TRUE(g.panelShown());
    EXPECT_EQ(g.state(15), SuperWeaponItem::_STATE_LOCKED);
    EXPECT_EQ(g.state(16), SuperWeaponItem::_STATE_LOCKED);

    // The tutorial level itself opens weapon 15, free of charge, although the count of levels won
    // is still 23.
    g.start(id(0, 23));
    EXPECT_EQ(g.state(15), SuperWeaponItem::_FIRST_RUN);
    EXPECT_TRUE(g.weapons()._isSuperWeaponFree(15));
    EXPECT_FALSE(g.solutionShown());
    EXPECT_NE(g.progress->_getTutorialSuperWeapon(15)._getState(), TutorialSuperWeaponMediator::State::Idle);

    g.profile->_setLevelCompletedCounter(24);
    g.start(id(1, 5));
    EXPECT_EQ(g.state(15), SuperWeaponItem::_STATE_NORMAL);
    EXPECT_EQ(g.state(16), SuperWeaponItem::_STATE_LOCKED);
    EXPECT_FALSE(g.weapons()._isSuperWeaponFree(15)) << "free only at its tutorial";
    EXPECT_EQ(g.progress->_getTutorialSuperWeapon(15)._getState(), TutorialSuperWeaponMediator::State::Idle)
        << "the next level ends the tutorial";

    // The count of levels won stays at 24 from here on. What opens weapon 16 is reaching its
    // tutorial level, and it remains open in the levels after that.
    g.start(id(2, 0));
    EXPECT_EQ(g.state(16), SuperWeaponItem::_FIRST_RUN);
    g.start(id(2, 3));
    EXPECT_EQ(g.state(15), SuperWeaponItem::_STATE_NORMAL);
    EXPECT_EQ(g.state(16), SuperWeaponItem::_STATE_NORMAL);
    EXPECT_TRUE(g.progress->_isPanelFixed());
    EXPECT_EQ(g.progress->_getListOfAllowerdItems(), (std::vector<std::string>{"showSolution", "lighting", "humus"}));
}

TEST(PlayerProgressMediator, FreeSolutionLevelsRevealForFreeAndTeachOnlyUntilARevealedStep) {
    Gates g;
    // Opens the solution button first; the tutorial at level 18 is about pressing it.
    g.start(id(0, 6));
    std::vector<std::string> asked;
    g.game->SIGNAL_SHOW_SOLUTION.add([&](const std::string& p) { asked.push_back(p); });
    g.start(id(0, 18));
    EXPECT_NE(g.progress->_getTutorialShowSolution()._getState(), TutorialShowSolutionMediator::State::Idle);
    // The hand points at the button for a few frames before the spotlight comes, and the spotlight
    // then needs time to close in. A tap is sent only after its opening has reached the button.
    g.frames(12);
    EXPECT_EQ(g.progress->_getTutorialShowSolution()._getState(), TutorialShowSolutionMediator::State::Spotlight);
    EXPECT_TRUE(g.spotlight->_getActivated());
    g.frames(100);  // the opening has reached the button
    g.tap(30 + 55, 50 + 55);
    EXPECT_EQ(asked, (std::vector<std::string>{"FREE"}));
    // The listener above records the price but reveals nothing, so the revealed step is written to
    // the profile by hand. It ends the teaching, not the free price.
    g.profile->_setLevelSolutionCounter(id(0, 18), 1);
    g.start(id(0, 18));
    EXPECT_EQ(g.progress->_getTutorialShowSolution()._getState(), TutorialShowSolutionMediator::State::Idle);
    g.tap(30 + 55, 50 + 55);
    EXPECT_EQ(asked.back(), "FREE") << "free on every visit";
    g.start(id(0, 19));
    g.tap(30 + 55, 50 + 55);
    EXPECT_EQ(asked.back(), "LEVEL_SOLUTION");
}

TEST(TutorialSuperWeaponMediator, ShowsTheItemThenTheCellAndEndsWhenTheWeaponLands) {
    Gates g;
    g.profile->_setLevelCompletedCounter(23);
    g.start(id(0, 23));
    TutorialSuperWeaponMediator& tutorial = g.progress->_getTutorialSuperWeapon(15);
    int completed = 0;
    tutorial.SIGNAL_TUTORIAL_COMPLETED.add([&] { ++completed; });
    EXPECT_EQ(tutorial._getState(), TutorialSuperWeaponMediator::State::ShowItem);
    EXPECT_FALSE(g.spotlight->_getActivated());
    // Starting the tutorial sets a 200 ms timer for the spotlight. The clock is moved past it, and
    // the frames let the result show.
    g.rt.advanceTime(250);
    g.frames(2);
    EXPECT_TRUE(g.spotlight->_getActivated()) << "200 ms later";
    g.frames(100);  // the opening has reached the item
    const int taps = g.game->_getGameLogic()._getLifesCurrent();
    g.tap(cellX(1), cellY(1));
    EXPECT_EQ(g.game->_getGameLogic()._getLifesCurrent(), taps) << "taps on pieces are off";

    // Pressing the item is what moves the tutorial on to the cell, so the press must stay down
    // until the drop.
    g.down(kItemX, kTransformY);
    EXPECT_EQ(tutorial._getState(), TutorialSuperWeaponMediator::State::ShowCell);
    EXPECT_DOUBLE_EQ(g.hand._getX(), Constants::_getPixelX(3));
    // A release over a wrong cell must not place or cancel the weapon; the placement stays at
    // progress 1 and waits for the target cell.
    g.up(cellX(1), cellY(1));  // not the target cell: ignored
    EXPECT_EQ(g.weapons()._getClickAndPlace()._getProgress(), 1);
    g.frames(100);  // and the target cell
    g.move(cellX(3), cellY(3));
    g.up(cellX(3), cellY(3));
    EXPECT_EQ(tutorial._getState(), TutorialSuperWeaponMediator::State::Closing);
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 200) << "free";
    g.frames(120);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tutorial._getState(), TutorialSuperWeaponMediator::State::Idle);
    EXPECT_FALSE(g.spotlight->_getActivated());
    // The board has to come to rest before the tap, so that the drop in taps shows that input is
    // enabled again.
    g.settle();
    g.tap(cellX(4), cellY(4));
    EXPECT_LT(g.game->_getGameLogic()._getLifesCurrent(), taps) << "taps are back";
}

TEST(TutorialSuperWeaponMediator, LeavingTheLevelEndsItAndItsLateTimerDoesNothing) {
    for (bool viaMenu : {true, false}) {
        Gates g;
        g.profile->_setLevelCompletedCounter(23);
        g.start(id(0, 23));
        if (viaMenu) {
            // Only the mediator is switched off on this path, so the game still accepts the tap on
            // a piece checked below.
            g.progress->_activate(false);
        } else {
            g.start(id(0, 24));
        }
        EXPECT_EQ(g.progress->_getTutorialSuperWeapon(15)._getState(), TutorialSuperWeaponMediator::State::Idle);
        // The timer from the tutorial's start is still pending after leaving, on both paths. It
        // fires now and has to notice that its tutorial is over, or the spotlight would cover a
        // level without one.
        g.rt.advanceTime(250);
        g.frames(5);
        EXPECT_FALSE(g.spotlight->_getActivated()) << "the 200 ms timer fired late: nothing";
        EXPECT_FALSE(g.hand._getActivated());
        const int taps = g.game->_getGameLogic()._getLifesCurrent();
        g.tap(cellX(1), cellY(1));
        EXPECT_LT(g.game->_getGameLogic()._getLifesCurrent(), taps) << "taps on pieces are back";
        g.down(200, 10);  // a press where the tutorial's area was not: the placement takes it again
        g.up(200, 10);
    }
}

// A press during the pointing phase already reveals a step, but the tutorial goes on to its
// spotlight regardless and ends only with a reveal made there.
TEST(TutorialShowSolutionMediator, APressBeforeTheSpotlightRevealsWithoutEndingIt) {
    Gates g;
    g.start(id(0, 6));
    // Unlike a listener that only records the price, this one really reveals a step, which raises
    // the profile's count to 1 on the first press.
    g.game->SIGNAL_SHOW_SOLUTION.add([&](const std::string&) { g.game->_showSolution(); });
    g.start(id(0, 18));
    TutorialShowSolutionMediator& tutorial = g.progress->_getTutorialShowSolution();
    g.tap(30 + 55, 50 + 55);
    EXPECT_EQ(g.profile->_getLevelSolutionCounter(id(0, 18)), 1);
    EXPECT_EQ(tutorial._getState(), TutorialShowSolutionMediator::State::Pointing);
    g.frames(12);
    EXPECT_EQ(tutorial._getState(), TutorialShowSolutionMediator::State::Spotlight);
    g.frames(100);
    g.tap(30 + 55, 50 + 55);
    EXPECT_EQ(tutorial._getState(), TutorialShowSolutionMediator::State::Idle) << "the next reveal ends it";
    EXPECT_FALSE(g.hand._getActivated());
}

}  // namespace
}  // namespace morvi::ingame::test
