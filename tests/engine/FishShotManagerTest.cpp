// Shot flight: periods, the speed-up, the visiting order and the move's hold.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/vo/FishShotVO.h"

namespace morvi::engine {
namespace {

using Events = std::vector<std::string>;
using test::levelXml;
using test::Play;
using test::ShotSpeed;

// Frames on which the shot stepped, over so many frames.
std::vector<int> stepFrames(Play& play, test::EventLog& log, int frames) {
    std::vector<int> steps;
    for (int frame = 1; frame <= frames; ++frame) {
        play.engine._update();
        steps.insert(steps.end(), log.take({"pos"}).size(), frame);
    }
    return steps;
}

TEST(FishShotManagerTest, StraightAndDiagonalPeriodsAtTwoSpeeds) {
    struct Case {
        std::int32_t speed;
        std::int32_t move;
        int period;
    };
    for (const Case& c : std::vector<Case>{{12, 2, 12}, {12, 3, 16}, {16, 2, 16}, {16, 3, 22}, {10, 3, 14}}) {
        SCOPED_TRACE(std::to_string(c.speed) + " move " + std::to_string(c.move));
        ShotSpeed speed(c.speed);
        // A rock at the end of the line keeps a piece ahead, so no speed-up.
        Play play(levelXml(6, 6, R"(<settings id="4" gridX="5" gridY="5"/><settings id="4" gridX="5" gridY="0"/>)"));
        play.engine._createEntity(std::make_shared<FishShotVO>(c.move, 0, 0));
        test::EventLog log(play.engine);
        std::vector<int> expected;
        for (int step = 1; step <= 4; ++step) expected.push_back(step * c.period);
        EXPECT_EQ(stepFrames(play, log, 4 * c.period), expected);
        // The fifth step enters the rock's cell and the shot is absorbed.
        play.frames(c.period);
        EXPECT_FALSE(play.engine._isCalculating());
        EXPECT_EQ(play.count(3), 0u);
    }
}

TEST(FishShotManagerTest, SpeedsUpWhileNothingIsAheadAndSlowsAtOnceWhenSomethingIs) {
    ShotSpeed speed(12);
    Play play(levelXml(100, 3, R"(<settings id="4" gridX="99" gridY="2"/>)"));
    const auto lone = std::make_shared<FishShotVO>(2, 0, 0);
    play.engine._createEntity(lone);
    std::vector<int> periods;
    for (int frame = 1; frame <= 30; ++frame) {
        play.engine._update();
        periods.push_back(lone->_timeInTick);
    }
    EXPECT_EQ(periods[0], 11);
    EXPECT_EQ(periods[2], 10);
    EXPECT_EQ(periods[4], 9);
    EXPECT_EQ(periods[18], 4);
    for (int frame = 20; frame <= 30; ++frame) EXPECT_EQ(periods[frame - 1], 3) << frame;

    // A shot made now starts at the full period and keeps it while the factor stays at its floor.
    const auto late = std::make_shared<FishShotVO>(6, 99, 1);
    play.engine._createEntity(late);
    play.frames(2);
    EXPECT_EQ(late->_timeInTick, 12);
    EXPECT_EQ(lone->_timeInTick, 3);

    // One shot with a piece ahead: every shot returns to the full period.
    play.engine._createEntity(std::make_shared<FishShotVO>(2, 50, 2));
    play.frames(1);
    EXPECT_EQ(lone->_timeInTick, 12);
    EXPECT_EQ(late->_timeInTick, 12);
}

TEST(FishShotManagerTest, ShotOnTheEdgeLeavesWithoutAStep) {
    ShotSpeed speed(12);
    Play play(levelXml(6, 6, ""));
    const auto shot = std::make_shared<FishShotVO>(0, 2, 0);
    play.engine._createEntity(shot);
    test::EventLog log(play.engine);
    play.frames(7);
    EXPECT_TRUE(log.take().empty());
    play.frames(1);  // its period has fallen to 8 by now
    EXPECT_EQ(log.take(), (Events{"remove:3@2,0>0", "calc:0", "gone:3@2,0>0"}));
    EXPECT_TRUE(shot->_outOfGrid);
}

TEST(FishShotManagerTest, NewestShotFirst) {
    ShotSpeed speed(12);
    Play play(levelXml(6, 6, R"(<settings id="4" gridX="5" gridY="5"/>)"));
    for (std::int32_t row = 0; row < 3; ++row) play.engine._createEntity(std::make_shared<FishShotVO>(2, 0, row));
    test::EventLog log(play.engine);
    play.frames(12);
    EXPECT_EQ(log.take({"pos"}), (Events{"pos:3@1,2>2", "pos:3@1,1>2", "pos:3@1,0>2"}));
}

TEST(FishShotManagerTest, ShotsRemovedDuringAPassAreSkippedAndNoneIsMissed) {
    ShotSpeed speed(12);
    Play play(levelXml(6, 6, R"(<settings id="5" gridX="2" gridY="2" lifes="1"/>)"));
    play.engine._createEntity(std::make_shared<FishShotVO>(0, 1, 3));  // oldest: west of the bomb at frame 12
    play.engine._createEntity(std::make_shared<FishShotVO>(4, 4, 0));  // flies on elsewhere
    play.engine._createEntity(std::make_shared<FishShotVO>(0, 2, 4));  // newest: reaches the bomb at frame 24
    play.frames(23);
    test::EventLog log(play.engine);
    play.frames(1);
    EXPECT_EQ(log.take({"pos", "gone", "destroy"}),
              (Events{"pos:3@2,2>0", "gone:3@2,2>0", "destroy:5@2,2:combo:burst", "gone:3@1,2>0", "gone:5@2,2",
                      "pos:3@4,2>4"}));
    EXPECT_EQ(play.count(3), 1u);
}

TEST(FishShotManagerTest, TheLastShotReleasesTheMoveOnce) {
    Play play(levelXml(6, 6, ""));
    const auto a = std::make_shared<FishShotVO>(0, 1, 1);
    const auto b = std::make_shared<FishShotVO>(0, 2, 2);
    test::EventLog log(play.engine);
    play.engine._createEntity(a);
    play.engine._createEntity(b);
    EXPECT_EQ(play.engine._getTotalCalculating(), 1);
    play.engine._removeEntity(a);
    // A second removal of a shot that has gone holds nothing to release.
    play.engine._removeEntity(a);
    EXPECT_TRUE(play.engine._isCalculating());
    play.engine._removeEntity(b);
    EXPECT_EQ(log.take({"calc"}), (Events{"calc:1", "calc:0"}));
    EXPECT_EQ(play.engine._getTotalCalculating(), 0);
}

}  // namespace
}  // namespace morvi::engine
