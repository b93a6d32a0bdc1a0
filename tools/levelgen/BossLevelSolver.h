#pragma once
// Solves a boss level with its boss's turns: looks for one line of taps that
// wins whatever the boss draws, so that a player, the game's own run of the
// level and its hints can follow it. Every draw of the boss (which cell it
// takes, and whether an earlier fish of the turn has landed before the next
// is placed, which the screen decides in the game) is taken in turn where
// the tree of draws is small enough; otherwise the line must win on each of
// a number of seeded draw sequences. Lines are tried shortest first: a boss
// level is rated by the taps left.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SettingsVO.h"
#include "levelgen/MoveRunner.h"

namespace morvi::levelgen {

class BossLevelSolver {
public:
    struct Limits {
        std::size_t maxMoves = 4000000;  // taps played (draws replayed) before a search gives up
        std::size_t maxWorlds = 6000;    // boss outcomes one step of a line may face
        std::int32_t seeds = 1000;       // draw sequences when every draw is too many
        std::size_t maxSolutions = 4;    // combo lists kept
        std::int32_t maxLine = 0;        // the longest line tried; 0: as many as the taps
    };

    enum class Proof { None, EveryDraw, Seeds };

    struct Solution {
        Proof proof = Proof::None;  // what the line wins against; None: no line was found
        bool complete = true;       // false when a limit stopped the search
        std::vector<MoveRunner::Cell> bestWay;
        std::int32_t tapsLeft = 0;  // the fewest the line leaves at its win
        std::int32_t turns = 0;     // the most boss turns the line meets
        std::vector<std::vector<std::int32_t>> combos;  // the line's combo lists over the draws, distinct
        double bestScore = 0;       // the best of those
        double minScore = 0;        // and the lowest
        std::size_t outcomes = 0;   // draw branches (or seeds) the line wins on
        std::size_t moves = 0;
        double milliseconds = 0;

        // "every draw" or "1000 seeds"; empty without a line.
        std::string _proofText() const;
    };

    BossLevelSolver() = delete;

    // Holds the shot speed for the solve.
    static Solution _solve(const std::string& levelId, std::int32_t gridX, std::int32_t gridY,
                           const std::vector<engine::SettingsPtr>& pieces, std::int32_t taps, std::int32_t shotSpeed,
                           const Limits& limits);
};

}  // namespace morvi::levelgen
