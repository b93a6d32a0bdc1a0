// The solver on small grids whose best score is known, and against a plain
// replay of every tap sequence through the game's level play; the boss
// levels' line search on two grids whose answer is known.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"
#include "levelgen/BossLevelSolver.h"
#include "levelgen/LevelSolver.h"

namespace {

using morvi::engine::LevelFile;
using morvi::engine::LevelSimulation;
using morvi::levelgen::LevelSolver;

LevelFile level(std::int32_t taps, const std::string& pieces) {
    const std::string text = "<level gridX=\"6\" gridY=\"6\" lifes=\"" + std::to_string(taps) + "\">" + pieces +
                             "</level>";
    LevelFile file = LevelFile::_readText(text, "test.xml");
    EXPECT_TRUE(file._valid) << file._error;
    return file;
}

std::string fish(std::int32_t x, std::int32_t y, std::int32_t lifes, bool iced = false) {
    return "<settings id=\"0\" gridX=\"" + std::to_string(x) + "\" gridY=\"" + std::to_string(y) + "\" lifes=\"" +
           std::to_string(lifes) + "\" freeze=\"" + (iced ? "true" : "false") + "\"/>";
}

struct Known {
    const char* name;
    std::int32_t taps;
    std::string pieces;
    bool winnable;
    double best;
    const char* score;    // the best wins' combo lists
    const char* bestWay;
};

TEST(LevelSolver, FindsTheKnownBestOfSmallGrids) {
    const std::vector<Known> cases = {
        {"one fish", 1, fish(2, 2, 1), true, 8, "1", "2,2"},
        {"two fish in line burst as one combo", 2, fish(1, 1, 1) + fish(1, 4, 1), true, 24, "2", "1,1"},
        {"two fish out of line take a tap each", 2, fish(0, 0, 1) + fish(2, 1, 1), true, 16, "1,1", "0,0;2,1"},
        {"two fish out of line with one tap", 1, fish(0, 0, 1) + fish(2, 1, 1), false, 0, "0", ""},
        // Tapping the weak fish first wastes the chain: 8 + 8. Wearing the
        // strong one down first bursts both in one combo.
        {"the patient way beats the greedy one", 2, fish(3, 0, 2) + fish(3, 5, 1), true, 24, "2", "3,0;3,0"},
        {"an iced fish cannot be tapped", 3, fish(4, 4, 1, true), false, 0, "0", ""},
        {"a shot breaks the ice and the fish stays", 2, fish(0, 2, 1) + fish(5, 2, 1, true), true, 16, "1,1",
         "0,2;5,2"},
        {"a rock that no bomb clears keeps the level open", 2,
         fish(0, 0, 1) + "<settings id=\"4\" gridX=\"3\" gridY=\"3\"/>", false, 0, "0", ""},
        {"bombs may stay", 1, fish(0, 0, 1) + "<settings id=\"5\" gridX=\"3\" gridY=\"3\" lifes=\"1\"/>", true, 8,
         "1", "0,0"},
    };
    for (const Known& known : cases) {
        SCOPED_TRACE(known.name);
        const LevelFile file = level(known.taps, known.pieces);
        const LevelSolver::Solution solution = LevelSolver::_solve(file, known.taps, 11);
        EXPECT_TRUE(solution.complete);
        EXPECT_EQ(solution.winnable, known.winnable);
        EXPECT_EQ(solution.bestScore, known.best);
        EXPECT_EQ(solution._scoreText(), known.score);
        EXPECT_EQ(solution._bestWayText(), known.bestWay);
    }
}

TEST(LevelSolver, ReportsEveryWinningScoreAndTheShortestWin) {
    // Three fish in one row, the right one with two lives. The middle one
    // bursts all three (the left one's shot finishes the right one), and so
    // does wearing the right one down first: 41. Starting at the left end
    // bursts two (24) and leaves the right one for a last tap (8).
    const LevelFile file = level(2, fish(0, 1, 1) + fish(2, 1, 1) + fish(5, 1, 2));
    const LevelSolver::Solution solution = LevelSolver::_solve(file, 2, 11);
    ASSERT_TRUE(solution.winnable);
    EXPECT_EQ(solution.fewestTaps, 1);
    EXPECT_EQ(solution.bestScore, 41);
    EXPECT_EQ(solution.winScores, (std::vector<double>{32, 41}));
    EXPECT_EQ(solution.bestWay, (std::vector<morvi::levelgen::MoveRunner::Cell>{{2, 1}}));
    EXPECT_EQ(solution.winningFirstTaps, 3);
    EXPECT_GT(solution.winningWays, 3u);
}

TEST(LevelSolver, GivesUpPastItsLimitAndSaysSo) {
    const LevelFile file = level(4, fish(0, 0, 3) + fish(5, 5, 3) + fish(2, 3, 3) + fish(4, 1, 3));
    LevelSolver::Limits limits;
    limits.maxMoves = 5;
    const LevelSolver::Solution solution = LevelSolver::_solve(file._gridX, file._gridY, file._settings, 4, 11, limits);
    EXPECT_FALSE(solution.complete);
}

// Every tap sequence played from the start by the game's own level play: the
// best winning score must be the solver's, and its best way must reach it.
double bruteForceBest(const LevelFile& file, std::int32_t taps, std::int32_t speed, bool& winnable) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (const auto& piece : file._settings) cells.emplace_back(piece->_xGrid, piece->_yGrid);
    LevelSimulation::Options options;
    options.shotSpeed = speed;
    options.levelId = "classic/world_0/level_23";  // keeps a single tap single
    double best = -1;
    std::vector<LevelSimulation::Action> prefix;
    std::function<void()> visit = [&] {
        for (const auto& [x, y] : cells) {
            LevelSimulation::Action tap;
            tap.x = x;
            tap.y = y;
            prefix.push_back(tap);
            const LevelSimulation::Outcome outcome = LevelSimulation::_play(file, prefix, options);
            const bool accepted = outcome.actions.size() == prefix.size() && outcome.actions.back().accepted;
            if (accepted && outcome.result == "won") best = std::max(best, outcome.score);
            if (accepted && outcome.result == "unfinished" && static_cast<std::int32_t>(prefix.size()) < taps)
                visit();
            prefix.pop_back();
        }
    };
    visit();
    winnable = best >= 0;
    return std::max(best, 0.0);
}

TEST(LevelSolver, AgreesWithPlayingEveryTapSequence) {
    std::mt19937 random(7);
    int winnableRounds = 0;
    // Mostly fish, so that most grids can be won; every kind the levels use turns up.
    const char* kinds[] = {"0", "0", "0", "0", "0", "0", "1", "1", "2", "5", "6", "7", "8", "4", "11"};
    for (int round = 0; round < 60; ++round) {
        std::string pieces;
        bool taken[6][6] = {};
        const int count = 3 + static_cast<int>(random() % 3);
        for (int i = 0; i < count; ++i) {
            int x = 0;
            int y = 0;
            do {
                x = static_cast<int>(random() % 6);
                y = static_cast<int>(random() % 6);
            } while (taken[x][y]);
            taken[x][y] = true;
            const std::string kind = kinds[random() % std::size(kinds)];
            pieces += "<settings id=\"" + kind + "\" gridX=\"" + std::to_string(x) + "\" gridY=\"" +
                      std::to_string(y) + "\" lifes=\"" + std::to_string(random() % 3 ? 1 : 2) + "\" move=\"" +
                      std::to_string(random() % 8) + "\" createLifes=\"1\" freeze=\"" +
                      (random() % 5 == 0 ? "true" : "false") + "\"/>";
        }
        const std::int32_t taps = 4;
        const std::int32_t speed = round % 2 ? 11 : 16;
        SCOPED_TRACE(pieces);
        const LevelFile file = level(taps, pieces);
        bool winnable = false;
        const double best = bruteForceBest(file, taps, speed, winnable);
        const LevelSolver::Solution solution = LevelSolver::_solve(file, taps, speed);
        ASSERT_TRUE(solution.complete);
        EXPECT_EQ(solution.winnable, winnable);
        EXPECT_EQ(solution.bestScore, best);
        if (!solution.winnable) continue;
        ++winnableRounds;
        std::vector<LevelSimulation::Action> way;
        for (const auto& cell : solution.bestWay) {
            LevelSimulation::Action tap;
            tap.x = cell.x;
            tap.y = cell.y;
            way.push_back(tap);
        }
        LevelSimulation::Options options;
        options.shotSpeed = speed;
        options.levelId = "classic/world_0/level_23";
        const LevelSimulation::Outcome outcome = LevelSimulation::_play(file, way, options);
        EXPECT_EQ(outcome.result, "won");
        EXPECT_EQ(outcome.score, best);
    }
    // The grids are drawn so that most can be won; a comparison of lost grids alone proves little.
    EXPECT_GE(winnableRounds, 20);
}

}  // namespace

namespace {

using morvi::levelgen::BossLevelSolver;

// Two grids that were shipped before boss levels were solved with their
// bosses: the jellyfish's first level could not be won at all, the big fish's
// last has a short line that its fish never spoil.
const std::string OLD_JELLY_FIRST = fish(2, 1, 1) + fish(4, 1, 1) + fish(3, 3, 1) + fish(0, 4, 1) + fish(2, 4, 1) +
                                    fish(3, 5, 2);
const std::string OLD_BIG_FISH_LAST = fish(2, 0, 1) + fish(0, 1, 1) + fish(3, 1, 2) + fish(5, 1, 2) + fish(2, 2, 2) +
                                      fish(5, 3, 1);

BossLevelSolver::Solution solveBoss(const std::string& id, const std::string& pieces,
                                    const BossLevelSolver::Limits& limits = {}) {
    const LevelFile file = level(0, pieces);
    return BossLevelSolver::_solve(id, 6, 6, file._settings, LevelSimulation::_levelTaps(file, id), 11, limits);
}

TEST(BossLevelSolver, ProvesALineOverEveryDrawOrThatNoneWins) {
    const BossLevelSolver::Solution none = solveBoss("classic/world_2/level_42", OLD_JELLY_FIRST);
    EXPECT_TRUE(none.complete);
    EXPECT_EQ(none.proof, BossLevelSolver::Proof::None);
    EXPECT_TRUE(none.bestWay.empty());

    const BossLevelSolver::Solution line = solveBoss("classic/world_1/level_29", OLD_BIG_FISH_LAST);
    ASSERT_EQ(line.proof, BossLevelSolver::Proof::EveryDraw);
    EXPECT_EQ(line._proofText(), "every draw");
    EXPECT_EQ(morvi::levelgen::LevelSolver::_wayText(line.bestWay), "3,1;2,2;3,1");
    EXPECT_EQ(line.tapsLeft, 11);
    EXPECT_GE(line.turns, 1);
    ASSERT_FALSE(line.combos.empty());
    EXPECT_GT(line.bestScore, 0);
    // The line wins with the boss as the game plays it, on any seed.
    const LevelFile file = level(14, OLD_BIG_FISH_LAST);
    std::vector<LevelSimulation::Action> taps;
    for (const auto& cell : line.bestWay) taps.push_back({LevelSimulation::Action::Type::Tap, cell.x, cell.y, 0, 0});
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
        LevelSimulation::Options options;
        options.shotSpeed = 11;
        options.seed = seed;
        options.levelId = "classic/world_1/level_29";
        const LevelSimulation::Outcome played = LevelSimulation::_play(file, taps, options);
        EXPECT_EQ(played.result, "won") << seed;
        EXPECT_EQ(played.tapsLeft, 11) << seed;
        EXPECT_EQ(played.rank, "ach4") << seed;
    }
}

TEST(BossLevelSolver, FallsBackToSeededDrawsWhenEveryDrawIsTooMany) {
    // No step of a line may face more than no outcome at all: every draw is too many.
    BossLevelSolver::Limits limits;
    limits.maxWorlds = 0;
    limits.seeds = 12;
    const BossLevelSolver::Solution line = solveBoss("classic/world_1/level_29", OLD_BIG_FISH_LAST, limits);
    ASSERT_EQ(line.proof, BossLevelSolver::Proof::Seeds);
    EXPECT_EQ(line._proofText(), "12 seeds");
    EXPECT_EQ(line.outcomes, 12u);
    EXPECT_FALSE(line.bestWay.empty());
}

}  // namespace
