#pragma once
// Solves a level exhaustively within its taps with the game's own rules: every
// tap on every cell that takes one, from every grid reached, with each grid
// solved once (grids are keyed by their pieces and the taps left). Gives the
// best score a win can reach, the combo lists of the wins that reach it (as
// the level file's "score" lists solutions), a tap sequence that reaches it
// from the start, and what the other wins score.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SettingsVO.h"
#include "levelgen/MoveRunner.h"

namespace morvi::engine {
class LevelFile;
}

namespace morvi::levelgen {

class LevelSolver {
public:
    struct Limits {
        std::size_t maxStates = 2000000;  // grids solved before the search gives up
        std::size_t maxMoves = 20000000;  // taps played before it gives up
        std::size_t maxSolutions = 4;     // best combo lists kept
    };

    struct Solution {
        bool winnable = false;
        bool complete = true;  // false when a limit stopped the search
        double bestScore = 0;
        std::vector<std::vector<std::int32_t>> bestCombos;  // one list per best win, distinct
        std::vector<MoveRunner::Cell> bestWay;
        std::vector<double> winScores;   // scores wins can reach, ascending (at most 64: the extremes stay)
        std::uint64_t winningWays = 0;   // tap sequences that win (saturates)
        std::int32_t winningFirstTaps = 0;
        std::int32_t firstTaps = 0;      // cells that take the first tap
        std::int32_t fewestTaps = 0;     // of the shortest win
        std::size_t states = 0;          // grids solved
        std::size_t moves = 0;           // taps played
        double milliseconds = 0;         // of the search, not counting a wait for the shot speed

        // "3,1;5": the best wins' combo lengths.
        std::string _scoreText() const;
        // "2,3;0,0": the best way's cells.
        std::string _bestWayText() const;
    };

    LevelSolver() = delete;

    // "3,1;5": combo lengths, one list per solution ("0" for none), as the level file lists them.
    static std::string _comboText(const std::vector<std::vector<std::int32_t>>& solutions);
    // "2,3;0,0": taps, as the level file's best way.
    static std::string _wayText(const std::vector<MoveRunner::Cell>& way);

    // Holds the shot speed for the solve; threads solving at one speed run side by side.
    static Solution _solve(std::int32_t gridX, std::int32_t gridY, const std::vector<engine::SettingsPtr>& pieces,
                           std::int32_t taps, std::int32_t shotSpeed, const Limits& limits);
    static Solution _solve(const engine::LevelFile& level, std::int32_t taps, std::int32_t shotSpeed);
};

}  // namespace morvi::levelgen
