#pragma once
// Plays one tap on a grid with the game's rules engine and reports what the
// move left: the pieces in the engine's own order, the combos it closed and
// whether the level would now be won or lost. The caller holds a
// ShotSpeedLease, so shots fly as fast as the slot's play has them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SettingsVO.h"

namespace morvi::levelgen {

class MoveRunner {
public:
    struct Cell {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Cell&) const = default;
    };

    enum class Verdict { Open, Won, Lost };

    struct Move {
        std::vector<engine::SettingsPtr> after;  // copies, in the engine's kind-list order
        std::vector<std::int32_t> combos;         // lengths of the combos the move closed
        double score = 0;                         // their combo score
        std::int32_t frames = 0;
        bool finished = true;                     // false when the move outran the frame cap
    };

    MoveRunner() = delete;

    // The cells a player can tap: those whose front piece takes taps and is not iced.
    static std::vector<Cell> _tapCells(std::int32_t gridX, std::int32_t gridY,
                                       const std::vector<engine::SettingsPtr>& pieces);
    // The tap must be on one of _tapCells.
    static Move _tap(std::int32_t gridX, std::int32_t gridY, const std::vector<engine::SettingsPtr>& pieces,
                     Cell cell, std::int32_t maxFrames = 20000);
    // The level play's result check after a move, with this many taps left.
    static Verdict _verdict(const std::vector<engine::SettingsPtr>& pieces, std::int32_t tapsLeft);
    // A compact key of the grid: every piece's kind, cell and values, in order.
    static std::string _key(const std::vector<engine::SettingsPtr>& pieces);
};

}  // namespace morvi::levelgen
