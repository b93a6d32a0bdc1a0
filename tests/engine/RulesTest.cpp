// The rules of every kind, played frame by frame on tiny levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishRelease4TimeBombVO.h"
#include "engine/core/vo/FishShotVO.h"

namespace morvi::engine {
namespace {

using Events = std::vector<std::string>;
using test::levelXml;
using test::Play;
using test::ShotSpeed;

// The cast is to a reference, so a record of a kind without lives throws std::bad_cast and does
// not pass as zero.
std::int32_t lifes(const SettingsPtr& record) { return dynamic_cast<const FishLifesVO&>(*record)._lifes; }
bool iced(const SettingsPtr& record) { return dynamic_cast<const FishLifesVO&>(*record)._freeze; }

class RulesTest : public ::testing::Test {
protected:
    // Held for the whole test and built before its body runs, so the frame counts below rest on 12
    // frames for a straight cell and 16 for a diagonal one.
    ShotSpeed m_speed{12};
};

// The expected log fixes the order inside one tap: the fish is reported destroyed, its four shots
// are made, and only then does it leave the grid. No "calc:0" follows, because the shots take over
// the hold before the tap ends.
TEST_F(RulesTest, LoneFishBurstsIntoFourShotsAndTheMoveEndsWithTheLast) {
    Play play(levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="2" lifes="1"/>)"));
    test::EventLog log(play.engine);
    std::vector<SettingsPtr> leftGrid;
    play.engine._getManagerEntity(3)->SIGNAL_ENTITY_REMOVED.add([&](const SettingsPtr& r) { leftGrid.push_back(r); });

    play.tap(2, 2, 0);
    EXPECT_EQ(log.take(), (Events{"calc:1", "before:0@2,2", "status:0@2,2", "destroy:0@2,2:combo:burst",
                                  "create:3@2,2>0", "create:3@2,2>2", "create:3@2,2>4", "create:3@2,2>6",
                                  "remove:0@2,2", "gone:0@2,2", "click:0@2,2", "after:0@2,2"}));
    EXPECT_EQ(play.engine._getTotalCalculating(), 1);  // the shots' hold

    // With nothing ahead the shots speed up; north and west leave first.
    int frame = 0;
    while (frame < 100) {
        play.engine._update();
        ++frame;
        // While the move runs there must be no status event and at least one shot in flight. The
        // single "calc:0" has to fall in the very frame that leaves the loop.
        const Events calc = log.take({"calc"});
        if (!play.engine._isCalculating()) {
            EXPECT_EQ(calc, (Events{"calc:0"}));
            break;
        }
        EXPECT_TRUE(calc.empty());
        ASSERT_GT(play.count(3), 0u);
    }
    // South and east need four steps to leave from (2, 2), which at a steady 12 frames a cell
    // would take 48 frames. The speed-up brings that down to 21.
    EXPECT_EQ(frame, 21);
    EXPECT_EQ(play.total(), 0u);
    ASSERT_EQ(leftGrid.size(), 4u);
    for (const auto& shot : leftGrid) EXPECT_TRUE(dynamic_cast<const FishShotVO&>(*shot)._outOfGrid);
}

TEST_F(RulesTest, ChainOfTwoHitsOnTheThirdStep) {
    Play play(levelXml(6, 6, R"(<settings id="0" gridX="1" gridY="2" lifes="1"/><settings id="0" gridX="4" gridY="2" lifes="1"/>)"));
    play.tap(1, 2, 0);
    test::EventLog log(play.engine);
    std::vector<int> eastSteps;
    for (int frame = 1; frame <= 36; ++frame) {
        play.engine._update();
        // A destroy is stored as a negative frame so that steps and hits share one list. The pair
        // 36, -36 says that the shot enters the cell first and hits in the same frame.
        for (const std::string& e : log.take({"pos:3@2,2>2", "pos:3@3,2>2", "pos:3@4,2>2", "destroy"}))
            eastSteps.push_back(e.starts_with("destroy") ? -frame : frame);
    }
    // The piece ahead keeps every shot at 12 frames a cell.
    EXPECT_EQ(eastSteps, (std::vector<int>{12, 24, 36, -36}));
    EXPECT_FALSE(play.at(4, 2, 0));
    // After three steps the southbound shot from (1, 2) is on the last row, (1, 5), while the
    // northbound one left the grid on its third step and the westbound one on its second.
    EXPECT_EQ(play.count(3), 4u + 1u);  // the new four and the southbound one still flying
    EXPECT_GT(play.runUntilIdle(), 0);
    EXPECT_EQ(play.total(), 0u);
}

TEST_F(RulesTest, DirectedFishFiresOneDiagonalShot) {
    Play play(levelXml(4, 4, R"(<settings id="2" gridX="0" gridY="0" lifes="1" move="3"/><settings id="0" gridX="3" gridY="3" lifes="1"/>)"));
    test::EventLog log(play.engine);
    play.tap(0, 0, 2);
    EXPECT_EQ(log.take({"create"}), (Events{"create:3@0,0>3"}));
    // Direction 3 is south-east: the shot reaches (1, 1) on frame 16 and (2, 2) on frame 32, so
    // one frame before the third step the target is still there.
    play.frames(47);
    EXPECT_TRUE(play.at(3, 3, 0));
    EXPECT_EQ(log.take({"pos"}), (Events{"pos:3@1,1>3", "pos:3@2,2>3"}));
    play.frames(1);  // a diagonal cell takes 16 frames: hit on the 48th
    EXPECT_FALSE(play.at(3, 3, 0));
}

TEST_F(RulesTest, MineBurstsIntoDiagonals) {
    Play play(levelXml(5, 5, R"(<settings id="1" gridX="2" gridY="2" lifes="1"/>)"));
    test::EventLog log(play.engine);
    play.tap(2, 2, 1);
    EXPECT_EQ(log.take({"create"}), (Events{"create:3@2,2>1", "create:3@2,2>7", "create:3@2,2>5", "create:3@2,2>3"}));
}

TEST_F(RulesTest, IceTakesAHitInsteadOfALife) {
    Play play(levelXml(6, 1, R"(<settings id="0" gridX="0" lifes="1"/><settings id="0" gridX="3" lifes="1" freeze="true"/>)"));
    // Kept from before the hit, so the checks below read the same record after the shot has
    // changed it.
    const SettingsPtr frozen = play.at(3, 0, 0);
    play.tap(0, 0, 0);
    test::EventLog log(play.engine);
    ASSERT_GT(play.runUntilIdle(), 0);
    // Melting is reported as a status change with no destroy, which is how the log tells a hit on
    // ice from a burst.
    EXPECT_EQ(log.take({"status", "destroy"}), (Events{"status:0@3,0"}));
    EXPECT_FALSE(iced(frozen));
    EXPECT_EQ(lifes(frozen), 1);
    // A tap on an iced fish melts the ice too; this one is melted, so it bursts.
    play.tap(3, 0, 0);
    EXPECT_EQ(log.take({"destroy"}), (Events{"destroy:0@3,0:combo:burst"}));
}

TEST_F(RulesTest, TwoShotsIntoOneCellTheNewerBurstsTheFish) {
    Play play(levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="2" lifes="1"/>)"));
    const auto older = std::make_shared<FishShotVO>(2, 0, 2);
    const auto newer = std::make_shared<FishShotVO>(4, 2, 0);
    // Creation order matters here: both shots are two cells from the fish and arrive on frame 24,
    // so only their age decides which one takes it.
    play.engine._createEntity(older);
    play.engine._createEntity(newer);
    test::EventLog log(play.engine);
    play.frames(24);
    // Newest first: the newer shot steps first in each frame and takes the fish.
    EXPECT_EQ(log.take({"pos", "destroy", "gone:3"}),
              (Events{"pos:3@2,1>4", "pos:3@1,2>2", "pos:3@2,2>4", "gone:3@2,2>4", "destroy:0@2,2:combo:burst",
                      "pos:3@2,2>2"}));
    // The older one flies on over the new shots, which have not counted a frame yet.
    EXPECT_TRUE(play.engine._isEntityOnGrid(older));
    // The older shot and the four from the burst; the newer shot was used up by its hit.
    EXPECT_EQ(play.count(3), 5u);
    for (const auto& shot : play.engine._getDataStructure()->_getEntitiesByType(3)) {
        if (shot == older) continue;
        EXPECT_EQ(dynamic_cast<const FishShotVO&>(*shot)._currentTime, 0);
    }
}

TEST_F(RulesTest, LasersConvertFishIntoShots) {
    struct Case {
        const char* name;
        std::string pieces;
        std::int32_t laserX, laserY, laserKind;
        Events created;
    };
    // Directions run clockwise from 0 for north, with the odd numbers diagonal. In the first case
    // the ray flies north from (2, 4) to (2, 1), so the fish answers with 2, 0 and 6 and leaves
    // out 4, the way back to the laser. Its ice and its 3 lives make no difference. In the last
    // case the ray flies east and the fish points west, 6, so no shot is made.
    const std::vector<Case> cases = {
        {"straight ray on a cross fish splits it three ways, none back",
         R"(<settings id="7" gridX="2" gridY="4" lifes="1"/><settings id="0" gridX="2" gridY="1" lifes="3" freeze="true"/>)",
         2, 4, 7, {"create:3@2,1>2", "create:3@2,1>0", "create:3@2,1>6"}},
        {"diagonal ray on a cross fish gives four diagonals",
         R"(<settings id="8" gridX="0" gridY="5" lifes="1"/><settings id="0" gridX="3" gridY="2" lifes="2"/>)",
         0, 5, 8, {"create:3@3,2>1", "create:3@3,2>3", "create:3@3,2>5", "create:3@3,2>7"}},
        {"straight ray on a mine gives four diagonals",
         R"(<settings id="7" gridX="0" gridY="2" lifes="1"/><settings id="1" gridX="4" gridY="2" lifes="2"/>)",
         0, 2, 7, {"create:3@4,2>1", "create:3@4,2>3", "create:3@4,2>5", "create:3@4,2>7"}},
        {"diagonal ray on a mine splits it three ways",
         R"(<settings id="8" gridX="1" gridY="1" lifes="1"/><settings id="1" gridX="3" gridY="3" lifes="2"/>)",
         1, 1, 8, {"create:3@3,3>5", "create:3@3,3>3", "create:3@3,3>1"}},
        {"directed fish fires its own way",
         R"(<settings id="7" gridX="0" gridY="0" lifes="1"/><settings id="2" gridX="3" gridY="0" lifes="4" move="4"/>)",
         0, 0, 7, {"create:3@3,0>4"}},
        {"directed fish pointing back at the laser vanishes",
         R"(<settings id="7" gridX="0" gridY="0" lifes="1"/><settings id="2" gridX="3" gridY="0" lifes="4" move="6"/>)",
         0, 0, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play(levelXml(6, 6, c.pieces));
        test::EventLog log(play.engine);
        play.tap(c.laserX, c.laserY, c.laserKind);
        // Read without running a frame: the rays and all conversions finish inside the tap.
        const Events events = log.take({"create", "destroy"});
        // Only the laser itself is destroyed: a converted piece has no explosion and no combo step.
        Events expected = {"destroy:" + std::to_string(c.laserKind) + "@" + std::to_string(c.laserX) + "," +
                           std::to_string(c.laserY) + ":combo:burst"};
        expected.insert(expected.end(), c.created.begin(), c.created.end());
        EXPECT_EQ(events, expected);
        // Converted pieces log no destroy, so their absence has to be checked separately: no fish,
        // mine, directed fish or laser may remain.
        EXPECT_FALSE(play.engine._isEntityInEngineVector({0, 1, 2, 7, 8}));
    }
}

TEST_F(RulesTest, WhatStopsARay) {
    // The laser at (2, 3) is burst by a shot from the south. North: the cell of
    // a black hole and its fish: the fish is converted, the hole stays. East: a
    // rock shields the fish behind it. South: a bomb is not touched. West: a
    // shot in flight stops the ray and is left alone, and so is the fish behind.
    Play play(levelXml(6, 6,
                       R"(<settings id="7" gridX="2" gridY="3" lifes="1"/><settings id="4" gridX="4" gridY="3"/>)"
                       R"(<settings id="0" gridX="5" gridY="3" lifes="1"/><settings id="11" gridX="2" gridY="0" createLifes="2"/>)"
                       R"(<settings id="0" gridX="0" gridY="3" lifes="1"/><settings id="5" gridX="2" gridY="5" lifes="1"/>)"));
    // Tapping the hole puts a fish with 2 lives on its cell, so the northern ray finds both in one
    // place.
    play.tap(2, 0, 11);
    ASSERT_TRUE(play.at(2, 0, 0));
    const auto hitter = std::make_shared<FishShotVO>(0, 2, 5);
    // Made after the hitter so that it steps first. On frame 24 it is already at (1, 3), next to
    // the laser, when the laser bursts. Made earlier, it would still be at (1, 4) and the western
    // ray would run on to the fish at (0, 3).
    const auto blocker = std::make_shared<FishShotVO>(0, 1, 5);
    play.engine._createEntity(hitter);
    play.engine._createEntity(blocker);
    // The hitter needs two steps of 12 frames to reach the laser. Stopping at 23 leaves the burst
    // and everything it causes alone in the log of the next frame.
    play.frames(23);
    test::EventLog log(play.engine);
    play.frames(1);
    EXPECT_EQ(log.take({"pos", "create", "gone", "destroy"}),
              (Events{"pos:3@1,3>0", "pos:3@2,3>0", "gone:3@2,3>0", "destroy:7@2,3:combo:burst", "gone:0@2,0",
                      "create:3@2,0>2", "create:3@2,0>0", "create:3@2,0>6", "gone:7@2,3"}));
    EXPECT_TRUE(play.at(2, 0, 11));
    EXPECT_TRUE(play.at(4, 3, 4));
    EXPECT_TRUE(play.at(5, 3, 0));
    EXPECT_TRUE(play.at(2, 5, 5));
    EXPECT_TRUE(play.at(0, 3, 0));
    EXPECT_TRUE(play.engine._isEntityOnGrid(blocker));
}

TEST_F(RulesTest, BombsClearTheirNeighboursWithoutBursts) {
    struct Case {
        const char* name;
        std::int32_t kind;
        Events gone;
    };
    // Around the bomb at (2, 2): a 2-life fish north (a shot will be over it),
    // another bomb west, a rock east, fish on two diagonals. A shot from the
    // south bursts the bomb on frame 24.
    const std::string pieces =
        R"(<settings id="0" gridX="2" gridY="1" lifes="2"/><settings id="5" gridX="1" gridY="2" lifes="1"/>)"
        R"(<settings id="4" gridX="3" gridY="2"/><settings id="0" gridX="1" gridY="1" lifes="1"/>)"
        R"(<settings id="0" gridX="3" gridY="3" lifes="1"/>)";
    // Both bombs stand in the same surroundings, so the two lists show which neighbours each one
    // takes. Only the bomb itself logs a destroy: the other bomb at (1, 2) is cleared without
    // going off, a fish with 2 lives goes at once, and even the rock is removed.
    for (const Case& c : std::vector<Case>{
             {"bomb: north, south, west, east", 5,
              {"gone:3@2,2>0", "destroy:5@2,2:combo:burst", "gone:3@2,1>0", "gone:0@2,1", "gone:5@1,2", "gone:4@3,2",
               "gone:5@2,2"}},
             {"diagonal bomb: the four corners", 6,
              {"gone:3@2,2>0", "destroy:6@2,2:combo:burst", "gone:0@3,3", "gone:0@1,1", "gone:6@2,2"}}}) {
        SCOPED_TRACE(c.name);
        Play play(levelXml(5, 5, "<settings id=\"" + std::to_string(c.kind) +
                                     "\" gridX=\"2\" gridY=\"2\" lifes=\"1\"/>" + pieces));
        play.engine._createEntity(std::make_shared<FishShotVO>(0, 2, 4));
        play.frames(23);
        // Added one frame before the blast, so it has not made a step and still lies over the fish
        // at (2, 1). The straight bomb clears the shot along with the fish; the diagonal one
        // leaves both.
        play.engine._createEntity(std::make_shared<FishShotVO>(0, 2, 1));
        test::EventLog log(play.engine);
        play.frames(1);
        EXPECT_EQ(log.take({"gone", "destroy"}), c.gone);
    }
}

TEST_F(RulesTest, RocksAbsorbShotsAndIgnoreTaps) {
    Play play(levelXml(6, 1, R"(<settings id="0" gridX="0" lifes="1"/><settings id="4" gridX="3"/><settings id="0" gridX="5" lifes="1"/>)"));
    play.tap(0, 0, 0);
    test::EventLog log(play.engine);
    // Three steps of 12 frames bring the eastbound shot to the rock at (3, 0). The other three
    // left the one-row grid on their first step, at frame 12.
    play.frames(36);
    // Newest first; the piece ahead of the eastbound shot keeps every period at 12.
    EXPECT_EQ(log.take({"gone", "calc"}),
              (Events{"gone:3@0,0>6", "gone:3@0,0>4", "gone:3@0,0>0", "calc:0", "gone:3@3,0>2"}));
    EXPECT_TRUE(play.at(3, 0, 4));
    EXPECT_TRUE(play.at(5, 0, 0));
    play.tap(3, 0, 4);
    // The tap opens and closes a move of its own and is still reported as a click, but there is no
    // status change and no destroy.
    EXPECT_EQ(log.take(), (Events{"calc:1", "before:4@3,0", "click:4@3,0", "after:4@3,0", "calc:0"}));
}

TEST_F(RulesTest, BlackHoleMakesFishAndCountsAsATap) {
    Play play(levelXml(6, 6, R"(<settings id="11" gridX="1" gridY="1" createLifes="3"/>)"));
    test::EventLog log(play.engine);
    play.tap(1, 1, 11);
    // Unlike a tap on a rock, this logs no click. The fish is made between the before and after
    // events, and the move ends at once because nothing is in flight.
    EXPECT_EQ(log.take(), (Events{"calc:1", "before:11@1,1", "create:0@1,1", "after:11@1,1", "calc:0"}));
    const auto fish = std::dynamic_pointer_cast<FishCrossVO>(play.at(1, 1, 0));
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->_lifes, 3);
    EXPECT_EQ(fish->_animationStartType, 1);
    // The tap names kind 11, so it reaches the hole although a fish already lies on the cell. Fish
    // stack there: the cell now holds two.
    play.tap(1, 1, 11);
    EXPECT_EQ(play.engine._getEntitiesOnGridByType(1, 1, 0).size(), 2u);
    EXPECT_TRUE(play.at(1, 1, 11));
}

TEST_F(RulesTest, ShotsFlyOverBlackHolesButHitTheirFish) {
    Play play(levelXml(6, 1, R"(<settings id="0" gridX="0" lifes="1"/><settings id="11" gridX="2" createLifes="1"/>)"
                             R"(<settings id="11" gridX="4" createLifes="1"/>)"));
    // Only the second hole gets a fish, so the shot first crosses a bare hole at (2, 0) and then
    // meets an occupied one at (4, 0).
    play.tap(4, 0, 11);
    play.tap(0, 0, 0);
    // Opened after both taps, so the burst of the first fish is not in the log and the one destroy
    // expected is the hit.
    test::EventLog log(play.engine);
    ASSERT_GT(play.runUntilIdle(), 0);
    EXPECT_EQ(log.take({"destroy"}), (Events{"destroy:0@4,0:combo:burst"}));
    EXPECT_EQ(play.count(11), 2u);
}

TEST_F(RulesTest, BigFishBurstsIntoFixedAndRandomShots) {
    // a = 0 (north), s = 1, b = 2: the first random shot starts north of the fish, flying east.
    test::SequenceRandom random({0.0, 0.6, 0.3, 0.9, 0.1, 0.99});
    Play play(levelXml(5, 5, ""), random);
    play.engine._createEntity(std::make_shared<FishBigImplosionVO>(2, 2, 2));
    test::EventLog log(play.engine);
    play.tap(2, 2, 9);
    const Events events = log.take({"create", "destroy", "status", "before", "after"});
    // Two events come before the burst, then the destroy, 20 shots and the closing event. The
    // shots are 8 fixed ones, one per direction, and 6 random ones for each point of strength: 8 +
    // 2 * 6 = 20.
    ASSERT_EQ(events.size(), 2u + 1u + 20u + 1u);
    EXPECT_EQ(Events(events.begin(), events.begin() + 11),
              (Events{"before:9@2,2", "status:9@2,2", "destroy:9@2,2:combo", "create:3@2,2>1", "create:3@2,2>7",
                      "create:3@2,2>5", "create:3@2,2>3", "create:3@2,2>0", "create:3@2,2>6", "create:3@2,2>4",
                      "create:3@2,2>2"}));
    // Three draws make one random shot, and they fit a scaling by 8, 2 and 8 cut to whole numbers:
    // 0.0 gives 0, 0.6 gives 1 and 0.3 gives 2. The shot therefore starts one cell north and flies
    // east.
    EXPECT_EQ(events[11], "create:3@2,1>2");
    // a = 7 (north-west), s = 0: its own cell; b = 7.
    EXPECT_EQ(events[12], "create:3@2,2>7");
    EXPECT_EQ(events.back(), "after:9@2,2");
    for (const auto& shot : play.engine._getDataStructure()->_getEntitiesByType(3)) {
        // A random shot starts on the fish's own cell or on one of its eight neighbours, so
        // neither coordinate may differ by more than 1.
        EXPECT_LE(std::abs(shot->_xGrid - 2), 1);
        EXPECT_LE(std::abs(shot->_yGrid - 2), 1);
    }
    EXPECT_EQ(play.count(3), 20u);
    EXPECT_FALSE(play.at(2, 2, 9));
}

TEST_F(RulesTest, BigFishInACornerKeepsItsShotsOnTheGrid) {
    // a = 6 (west), s = 1 leaves the grid: the shot starts on the fish's own cell.
    test::SequenceRandom random({0.76, 0.5, 0.0});
    Play play(levelXml(3, 3, ""), random);
    play.engine._createEntity(std::make_shared<FishBigImplosionVO>(1, 0, 0));
    const auto shot = std::make_shared<FishShotVO>(6, 2, 0);
    play.engine._createEntity(shot);
    test::EventLog log(play.engine);
    // A shot reaching the big fish bursts it at once.
    play.frames(24);
    const Events created = log.take({"create"});
    // Strength 1 here, so 6 random shots follow the 8 fixed ones.
    ASSERT_EQ(created.size(), 8u + 6u);
    // The first eight start on the fish's cell anyway, so only the random ones need the check.
    for (std::size_t i = 8; i < created.size(); ++i) EXPECT_TRUE(created[i].starts_with("create:3@0,0>")) << created[i];
    EXPECT_FALSE(play.at(0, 0, 9));
}

TEST_F(RulesTest, TimeBombCountsDownAndBursts) {
    // The fish in the corner shares no row or column with (2, 2), so the four shots miss it.
    Play play(levelXml(5, 5, R"(<settings id="0" gridX="4" gridY="4" lifes="1"/>)"));
    const auto bomb = std::make_shared<FishRelease4TimeBombVO>(40, 2, 2);
    play.engine._createEntity(bomb);
    test::EventLog log(play.engine);
    play.tap(2, 2, 10);  // nothing happens but the tap itself
    EXPECT_EQ(log.take({"status", "destroy", "create"}), Events{});
    // The countdown drops by one per frame, from 40 to 1, without a single event and without
    // holding a move open.
    play.frames(39);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(bomb->_totalTimeInTick, 1);
    play.frames(1);
    // The order differs from a tapped fish: the bomb leaves the grid before its shots are made.
    // Its destroy also carries neither the combo nor the burst mark.
    EXPECT_EQ(log.take(), (Events{"calc:1", "destroy:10@2,2", "remove:10@2,2", "gone:10@2,2", "create:3@2,2>0",
                                  "create:3@2,2>2", "create:3@2,2>4", "create:3@2,2>6"}));
    // Updated after the shots: its shots count their first frame next time.
    for (const auto& shot : play.engine._getDataStructure()->_getEntitiesByType(3))
        EXPECT_EQ(dynamic_cast<const FishShotVO&>(*shot)._currentTime, 0);
    ASSERT_GT(play.runUntilIdle(), 0);
    // Runs well past the end of the move to show that a spent bomb does not go off a second time.
    play.frames(100);
    EXPECT_TRUE(log.take({"destroy:10"}).empty());
}

TEST_F(RulesTest, TimeBombsThatLeftTheGridNeverBurst) {
    Play play(levelXml(5, 5, R"(<settings id="5" gridX="2" gridY="1" lifes="1"/>)"));
    const auto cleared = std::make_shared<FishRelease4TimeBombVO>(10, 2, 2);
    // A countdown that starts at 0 is not running, so this bomb must stay on the grid however many
    // frames pass.
    const auto idle = std::make_shared<FishRelease4TimeBombVO>(0, 4, 4);
    play.engine._createEntity(cleared);
    play.engine._createEntity(idle);
    play.tap(2, 1, 5);  // the bomb's blast clears (2, 2)
    ASSERT_FALSE(play.engine._isEntityOnGrid(cleared));
    test::EventLog log(play.engine);
    // Five times the cleared bomb's countdown of 10: if it were still being counted off the grid,
    // it would have burst by now.
    play.frames(50);
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(play.engine._isEntityOnGrid(idle));
    EXPECT_FALSE(play.engine._isCalculating());
}

}  // namespace
}  // namespace morvi::engine
