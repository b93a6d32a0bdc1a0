// The headless play of a level file: the level-wide values the game derives
// from the file, which piece a tap on a cell reaches, and when a run stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"
#include "engine/simulation/SimulationArguments.h"
#include "foundation/Constants.h"

namespace morvi::engine {
namespace {

using Action = LevelSimulation::Action;

LevelFile level(const std::string& attributes, const std::string& pieces) {
    LevelFile file = LevelFile::_readText("<level gridX=\"6\" gridY=\"6\" " + attributes + ">" + pieces + "</level>",
                                          "test.xml");
    EXPECT_TRUE(file._valid) << file._error;
    return file;
}

Action tap(std::int32_t x, std::int32_t y, std::int32_t frame = 0) {
    Action action;
    action.x = x;
    action.y = y;
    action.frame = frame;
    return action;
}

TEST(LevelSimulationTest, TapsAndBestScoreAsTheGameDerivesThem) {
    const struct {
        const char* lifes;
        const char* levelId;
        std::int32_t taps;
    } tapRows[] = {{"1", "", 2},
                   {"1", "classic/world_0/level_23", 1},
                   {"1", "classic/world_2/level_0", 1},
                   {"1", "classic/world_2/level_1", 2},
                   {"3", "classic/world_0/level_23", 3},
                   {"0", "", 0},
                   // A boss gives its own taps, whatever the file says.
                   {"3", "classic/world_1/level_27", 11},
                   {"1", "classic/world_2/level_42", 8}};
    for (const auto& row : tapRows)
        EXPECT_EQ(LevelSimulation::_levelTaps(level(std::string("lifes=\"") + row.lifes + "\"", ""), row.levelId),
                  row.taps)
            << row.lifes << " " << row.levelId;

    const struct {
        const char* score;
        double lowest;
        double best;
    } scoreRows[] = {{"score=\"3,1;5\"", 49, 78}, {"", 0, 0}, {"score=\"0\"", 0, 0}, {"score=\"2;x;1,1,1\"", 0, 24},
                     {"score=\"37;36\"", 0, 1163}};
    for (const auto& row : scoreRows) {
        const auto [lowest, best] = LevelSimulation::_scoreRange(level(row.score, ""));
        EXPECT_EQ(lowest, row.lowest) << row.score;
        EXPECT_EQ(best, row.best) << row.score;
    }
}

TEST(LevelSimulationTest, ATapReachesThePieceWhoseViewTakesIt) {
    // An iced fish refuses taps; a fish made on a black hole lies in front of it.
    const LevelFile file = level("lifes=\"5\"", R"(<settings id="0" gridX="1" gridY="1" lifes="2" freeze="1"/>)"
                                                R"(<settings id="11" gridX="4" gridY="4" createLifes="2"/>)");
    const auto outcome = LevelSimulation::_play(file, {tap(1, 1), tap(3, 3), tap(4, 4), tap(4, 4), tap(4, 4)});
    ASSERT_EQ(outcome.actions.size(), 5u);
    EXPECT_EQ(outcome.actions[0].refused, "iced");
    EXPECT_EQ(outcome.actions[1].refused, "nothing to tap");
    // The hole makes a 2-life fish; the next two taps go to that fish, the
    // second bursting it (its shots fly over the hole).
    for (std::size_t i = 2; i <= 4; ++i) EXPECT_TRUE(outcome.actions[i].accepted) << i;
    EXPECT_EQ(outcome.combos, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(outcome.tapsLeft, 2);
    // Left: the hole and the iced fish, all with lives iced.
    EXPECT_EQ(outcome.result, "lost");
}

TEST(LevelSimulationTest, ARunGoesOnWhileAChainStillHasSteps) {
    test::ShotSpeed speed(12);
    // A transform on three 2-life fish: steps in frames 1, 7 and 13 that
    // start no move; the set-up's move ended in frame 1 and its check ran in 11.
    const LevelFile file = level("lifes=\"2\"", R"(<settings id="0" gridX="0" gridY="0" lifes="2"/>)"
                                                R"(<settings id="0" gridX="2" gridY="3" lifes="2"/>)"
                                                R"(<settings id="0" gridX="4" gridY="1" lifes="2"/>)");
    Action drop;
    drop.type = Action::Type::Drop;
    drop.weapon = 15;
    const auto outcome = LevelSimulation::_play(file, {drop});
    EXPECT_EQ(outcome.result, "unfinished");
    EXPECT_EQ(outcome.moveEnds, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(outcome.frames, 13);

    // Given a frame, a tap comes then, running move or not.
    const auto late = LevelSimulation::_play(file, {tap(0, 0, 40)});
    EXPECT_EQ(late.actions[0].frame, 40);
    EXPECT_EQ(late.moveEnds, (std::vector<std::int32_t>{40}));
}

TEST(LevelSimulationTest, TheShotSpeedIsBorrowedForTheRun) {
    test::ShotSpeed speed(12);
    const LevelFile file = level("lifes=\"2\"", R"(<settings id="0" gridX="2" gridY="2" lifes="1"/>)");
    LevelSimulation::Options options;
    options.shotSpeed = 16;
    LevelSimulation::_play(file, {tap(2, 2)}, options);
    EXPECT_EQ(foundation::Constants::_FISH_SHOT_SPEED, 12);
}

TEST(LevelSimulationTest, ActionsAreChecked) {
    const LevelFile file = level("lifes=\"2\"", "");
    Action drop;
    drop.type = Action::Type::Drop;
    drop.weapon = 17;
    EXPECT_NE(LevelSimulation::_checkActions(file, {drop}), "");
    EXPECT_NE(LevelSimulation::_checkActions(file, {tap(6, 0)}), "");
    EXPECT_NE(LevelSimulation::_checkActions(file, {tap(0, -1)}), "");
    EXPECT_EQ(LevelSimulation::_checkActions(file, {tap(5, 5)}), "");

    std::string error;
    const auto parsed = SimulationArguments::_parse(
        {"level.xml", "--taps", "1,2 15@3,4@9", "--tap", "0,0@3", "--seed", "5", "--level-id", "a/b"}, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->_levelPath, "level.xml");
    ASSERT_EQ(parsed->_actions.size(), 3u);
    EXPECT_EQ(parsed->_actions[1].type, Action::Type::Drop);
    EXPECT_EQ(parsed->_actions[1].weapon, 15);
    EXPECT_EQ(parsed->_actions[1].x, 3);
    EXPECT_EQ(parsed->_actions[1].y, 4);
    EXPECT_EQ(parsed->_actions[1].frame, 9);
    EXPECT_EQ(parsed->_actions[2].frame, 3);
    EXPECT_EQ(parsed->_options.seed, 5u);
    EXPECT_EQ(parsed->_options.levelId, "a/b");
}

}  // namespace
}  // namespace morvi::engine
