// The level play: taps, the two countdowns and their checks, win and loss,
// the ranks and the combo meter and messages.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/LevelPlayHarness.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "foundation/Constants.h"

namespace morvi::engine {
namespace {

using test::levelXml;
using test::LevelPlay;
using Tap = std::array<std::int32_t, 3>;

constexpr const char* kLoneFish = R"(<settings id="0" gridX="2" gridY="2" lifes="1"/>)";
constexpr const char* kTwoLifeFish = R"(<settings id="0" gridX="2" gridY="2" lifes="2"/>)";

class GameLogicClassicTest : public ::testing::Test {
protected:
    test::ShotSpeed m_speed{12};
};

// The check runs in the 11th update after the move's end, counting the
// update of the frame in which it ended.
TEST_F(GameLogicClassicTest, ResultCheckComesTenFramesAfterTheMoveEnds) {
    const struct {
        const char* pieces;
        int moveEnd;  // the frame of the move's end
        bool victory;
    } rows[] = {
        {kLoneFish, 21, true},      // its shots leave the grid in frame 21's engine step
        {kTwoLifeFish, 1, false},   // the tap only takes a life: the move ends inside it
    };
    for (const auto& row : rows) {
        LevelPlay level(levelXml(6, 6, row.pieces), 1);
        level.step(Tap{2, 2, 0});
        const auto result = level.runToResult();
        ASSERT_TRUE(result) << row.pieces;
        EXPECT_EQ(level.moveEnds, (std::vector<int>{row.moveEnd})) << row.pieces;
        EXPECT_EQ(result->frame, row.moveEnd + 10) << row.pieces;
        EXPECT_EQ(result->victory, row.victory) << row.pieces;
        EXPECT_EQ(level.results.size(), 1u);
    }
}

TEST_F(GameLogicClassicTest, ANewMoveEndRearmsTheResultCheck) {
    LevelPlay level(levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="2" lifes="3"/>)"), 2);
    level.step(Tap{2, 2, 0});  // ends at once: 2 lives left, 1 tap left
    for (int i = 0; i < 4; ++i) level.step();
    level.step(Tap{2, 2, 0});  // frame 6: 1 life, no tap left
    const auto result = level.runToResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(level.moveEnds, (std::vector<int>{1, 6}));
    EXPECT_EQ(result->frame, 16);  // not 11: the second end re-armed the countdown
    EXPECT_FALSE(result->victory);
}

TEST_F(GameLogicClassicTest, NoTapsCheckComesInTheTwentySixthUpdateAfterTheTapsWereSet) {
    LevelPlay level(levelXml(6, 6, kTwoLifeFish), 3);
    level.logic->_setLifes(0);
    for (int i = 0; i < 25; ++i) level.step();
    EXPECT_TRUE(level.results.empty());
    level.step();
    ASSERT_EQ(level.results.size(), 1u);
    EXPECT_FALSE(level.results[0].victory);
    EXPECT_EQ(level.results[0].frame, 26);

    // The flag that lets play go on without taps turns the check off.
    foundation::Constants::_CAN_CLICK_WHEN_NO_LIFES = true;
    LevelPlay free(levelXml(6, 6, kTwoLifeFish), 0);
    for (int i = 0; i < 100; ++i) free.step();
    EXPECT_TRUE(free.results.empty());
}

TEST_F(GameLogicClassicTest, NoTapsCheckSparesAMoveWhoseShotsStillFly) {
    // The last tap's shots take more than 25 frames to leave an 8 x 8 grid;
    // a 2-life fish off their lines stays.
    LevelPlay level(levelXml(8, 8, R"(<settings id="0" gridX="0" gridY="0" lifes="1"/><settings id="0" gridX="5" gridY="5" lifes="2"/>)"), 1);
    level.step(Tap{0, 0, 0});
    const auto result = level.runToResult();
    ASSERT_TRUE(result);
    ASSERT_EQ(level.moveEnds.size(), 1u);
    EXPECT_GT(level.moveEnds[0], 26);
    EXPECT_EQ(result->frame, level.moveEnds[0] + 10);
    EXPECT_FALSE(result->victory);
}

TEST_F(GameLogicClassicTest, ABigFishWaitsForATapOnlyWhileTapsAreLeft) {
    // With taps left a big fish can still be tapped, so the result check
    // waits; with none left nothing can come and the grid is judged at once
    // (a big fish dropped by a weapon after the last tap would hang the level).
    for (int taps : {1, 2}) {
        LevelPlay level(levelXml(6, 6, kTwoLifeFish), taps);
        level.play.engine._createEntity(std::make_shared<FishBigImplosionVO>(0, 5, 5));
        level.step(Tap{2, 2, 0});
        const auto result = level.runToResult(300);
        if (taps == 2) {
            EXPECT_FALSE(result) << "one tap left";
        } else {
            ASSERT_TRUE(result) << "no taps left";
            EXPECT_EQ(result->frame, 11);
            EXPECT_FALSE(result->victory);
        }
    }
}

TEST_F(GameLogicClassicTest, HeldUpdatesNeitherCountNorFire) {
    LevelPlay level(levelXml(6, 6, kTwoLifeFish), 1);
    level.step(Tap{2, 2, 0});  // the move ends in frame 1: 10 to go after it
    level.step();
    level.logic->_pauseChecking(true);
    for (int i = 0; i < 30; ++i) level.step();
    EXPECT_TRUE(level.results.empty());
    level.logic->_pauseChecking(false);
    const auto result = level.runToResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->frame, 32 + 9);
    EXPECT_EQ(level.gui.updates, result->frame);  // the HUD updated through the hold
}

TEST_F(GameLogicClassicTest, WinsAndLosses) {
    const struct {
        const char* why;
        std::string pieces;
        std::int32_t taps;
        Tap tap;
        std::optional<bool> victory;  // none: play goes on
    } rows[] = {
        {"only bombs left", std::string(kLoneFish) + R"(<settings id="5" gridX="4" gridY="4" lifes="2"/>)", 2,
         Tap{2, 2, 0}, true},
        {"a bomb and a rock left", std::string(kLoneFish) +
             R"(<settings id="5" gridX="4" gridY="4" lifes="2"/><settings id="4" gridX="5" gridY="4"/>)",
         2, Tap{2, 2, 0}, std::nullopt},
        {"every piece with lives iced", std::string(kLoneFish) + R"(<settings id="7" gridX="4" gridY="4" lifes="1" freeze="1"/>)",
         3, Tap{2, 2, 0}, false},
        {"a rock and nothing with lives", std::string(kLoneFish) + R"(<settings id="4" gridX="4" gridY="4"/>)", 3,
         Tap{2, 2, 0}, false},
        {"the last tap melts ice", R"(<settings id="0" gridX="1" gridY="1" lifes="1" freeze="true"/>)", 1,
         Tap{1, 1, 0}, false},
    };
    for (const auto& row : rows) {
        LevelPlay level(levelXml(6, 6, row.pieces), row.taps);
        level.step(row.tap);
        const auto result = level.runToResult(300);
        if (!row.victory) {
            EXPECT_FALSE(result) << row.why;
            continue;
        }
        ASSERT_TRUE(result) << row.why;
        EXPECT_EQ(result->victory, *row.victory) << row.why;
        EXPECT_EQ(result->frame, level.moveEnds.back() + 10) << row.why;
    }
}

TEST_F(GameLogicClassicTest, TapsCountOnlyAcceptedTapsAndStopAtZero) {
    LevelPlay level(levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="2" lifes="4"/>)"), 2);
    EXPECT_EQ(level.gui.calls, (std::vector<std::string>{"total:2", "current:2"}));
    level.step(Tap{2, 2, 0});
    level.step(Tap{2, 2, 0});
    EXPECT_EQ(level.logic->_getLifesCurrent(), 0);
    EXPECT_EQ(level.logic->_getLifesInit(), 2);
    // No taps left: the engine refuses the next one.
    level.step(Tap{2, 2, 0});
    EXPECT_EQ(dynamic_cast<FishLifesVO&>(*level.play.at(2, 2, 0))._lifes, 2);
    EXPECT_EQ(level.gui.calls, (std::vector<std::string>{"total:2", "current:2", "current:1", "current:0"}));

    // _reset: taps back to the level's, score 0, countdowns cancelled and the no-taps one re-armed.
    level.logic->_reset();
    EXPECT_EQ(level.logic->_getLifesCurrent(), 2);
    EXPECT_FALSE(level.logic->_isResultCheckDue());
    EXPECT_TRUE(level.logic->_isNoLifesCheckDue());
    level.step(Tap{2, 2, 0});
    EXPECT_EQ(level.logic->_getLifesCurrent(), 1);
}

// Ranks by score: each share of the best score is worked out in doubles, so
// 55 % of 200 is 110.00000000000001 and a score of 110 falls short.
TEST_F(GameLogicClassicTest, RankThresholds) {
    const struct {
        double best;
        std::vector<std::int32_t> combos;  // the score: their table values
        double score;
        const char* rank;
    } rows[] = {
        {100, {2, 2, 2, 2}, 96, "ach4"},       // 0.96 x 100 = 96 exactly
        {100, {1, 1, 5}, 94, "ach3"},
        {100, {1, 3, 3}, 90, "ach3"},          // 0.9 x 100 = 90 exactly
        {100, {2, 2, 3}, 89, "ach2"},
        {100, {1, 2, 2, 2}, 80, "ach2"},       // 0.8 x 100 = 80 exactly
        {100, {5}, 78, "ach1"},
        {100, {1, 2, 2}, 56, "ach1"},
        {100, {1, 3}, 49, "none"},
        {160, {1, 1, 2, 2, 2}, 88, "ach1"},    // 0.55 x 160 = 88 exactly
        {160, {1, 5}, 86, "none"},
        {200, {1, 2, 5}, 110, "none"},         // 0.55 x 200 = 110.00000000000001
        {200, {1, 1, 2, 2, 2, 2}, 112, "ach1"},
        {0, {}, 0, "ach4"},                    // no solution listed: every result
    };
    for (const auto& row : rows) {
        LevelPlay level(levelXml(6, 6, kLoneFish), 3, row.best);
        for (std::int32_t length : row.combos) {
            for (std::int32_t i = 0; i < length; ++i) level.fakeBurst();
            level.fakeMoveEnd();
        }
        EXPECT_EQ(level.logic->_getScoreCalculator()._getTotalScore(), row.score);
        EXPECT_EQ(level.logic->_getAchievement(), row.rank) << row.best << " " << row.score;
    }
}

TEST_F(GameLogicClassicTest, MeterMarksAndPlayOn) {
    LevelPlay level(levelXml(6, 6, kLoneFish), 3, 100);
    EXPECT_EQ(level.gui.meter, (std::vector<double>{0.55 * 100, 80, 90, 96}));
    level.step(Tap{2, 2, 0});
    // The burst's two previews, then the total when the last fish left the grid.
    EXPECT_EQ(level.gui.progress, (std::vector<double>{0, 8, 8}));
    level.logic->_setGoldRewardOnFinishLevel(true);
    const auto result = level.runToResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->victory);
    EXPECT_EQ(result->rank, "ach4");  // a score of 8 of 100, but the grid is cleared after a play-on
    // The combo closed when the fish went; the total it sent came before the flag was set.
    level.fakeBurst();
    EXPECT_EQ(level.gui.progress.back(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(GameLogicClassicTest, BossLevelsRankByTapsLeftAndLetTheBossReport) {
    LevelPlay level(levelXml(6, 6, kLoneFish), 3);
    std::vector<std::string> bossInfo;
    level.logic->SIGNAL_LEVEL_INFO_FROM_BOOS.add([&](bool victory, const std::string& rank) {
        bossInfo.push_back((victory ? "won:" : "lost:") + rank);
    });
    level.logic->_bossSayLevelCompleted();  // a classic level: nothing
    EXPECT_TRUE(level.results.empty());

    level.logic->_setBossLevel(0, 2, 3, 4);
    const struct {
        std::int32_t tapsLeft;
        const char* rank;
    } rows[] = {{4, "ach4"}, {3, "ach3"}, {2, "ach2"}, {1, "ach1"}, {0, "ach1"}};
    for (const auto& row : rows) {
        level.logic->_setLifes(row.tapsLeft);
        EXPECT_EQ(level.logic->_getAchievement(), row.rank) << row.tapsLeft;
    }
    level.logic->_setBossLevel(1, 2, 3, 4);
    level.logic->_setLifes(0);
    EXPECT_EQ(level.logic->_getAchievement(), "none");

    level.logic->_setLifes(3);
    level.step(Tap{2, 2, 0});
    for (int i = 0; i < 100; ++i) level.step();
    EXPECT_TRUE(level.results.empty());
    EXPECT_EQ(bossInfo, (std::vector<std::string>{"won:ach2"}));
    level.logic->_bossSayLevelCompleted();
    ASSERT_EQ(level.results.size(), 1u);
    EXPECT_TRUE(level.results[0].victory);
    EXPECT_EQ(level.results[0].rank, "ach2");
}

TEST_F(GameLogicClassicTest, ComboMessagesComeOncePerCombo) {
    LevelPlay level(levelXml(6, 6, kLoneFish), 3);
    for (int combo = 0; combo < 2; ++combo) {
        for (int i = 0; i < 31; ++i) level.fakeBurst();
        level.fakeMoveEnd();
    }
    std::vector<std::string> shown;
    for (const std::string& call : level.gui.calls)
        if (call.starts_with("show") || call.starts_with("combo")) shown.push_back(call);
    const std::vector<std::string> once = {"comboStart", "show:0", "show:1", "show:2", "show:3", "comboEnd"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(shown, twice);
    EXPECT_EQ(level.sound.ids, (std::vector<std::int32_t>{0, 1, 2, 27, 0, 1, 2, 27}));
}

}  // namespace
}  // namespace morvi::engine
