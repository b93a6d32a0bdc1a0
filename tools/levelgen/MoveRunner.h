#pragma once
// Plays one tap on a grid with the game's rules engine and reports what the
// move left: the pieces in the engine's own order, the combos it closed and
// whether the level would now be won or lost. On a boss level the boss then
// takes its turn, as the game runs it, with the draws the caller gives. The
// caller holds a ShotSpeedLease, so shots fly as fast as the slot's play has
// them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/boss/BossRules.h"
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

    // The boss of a boss level, at its place in its turns, with its draws.
    struct Boss {
        std::string levelId;
        std::int32_t turnState = 0;
        engine::BossRules::Pick pick;
        engine::BossRules::FlightFrames flightFrames;
    };

    struct Move {
        std::vector<engine::SettingsPtr> after;  // copies, in the engine's kind-list order, once all is still
        // On a boss level the grid as the player's move ended, which the level
        // play judges before the boss's action lands; `after` follows that action.
        std::vector<engine::SettingsPtr> atMoveEnd;
        std::vector<std::int32_t> combos;         // lengths of the combos the move closed
        double score = 0;                         // their combo score
        std::int32_t frames = 0;
        bool finished = true;                     // false when the move outran the frame cap
        bool boss = false;
        std::int32_t turnState = 0;               // the boss's, once all is still

        // The grid the level play judges.
        const std::vector<engine::SettingsPtr>& judged() const { return boss ? atMoveEnd : after; }
    };

    MoveRunner() = delete;

    // The cells a player can tap: those whose front piece takes taps and is not iced.
    static std::vector<Cell> _tapCells(std::int32_t gridX, std::int32_t gridY,
                                       const std::vector<engine::SettingsPtr>& pieces);
    // The tap must be on one of _tapCells.
    static Move _tap(std::int32_t gridX, std::int32_t gridY, const std::vector<engine::SettingsPtr>& pieces,
                     Cell cell, std::int32_t maxFrames = 20000);
    static Move _tap(std::int32_t gridX, std::int32_t gridY, const std::vector<engine::SettingsPtr>& pieces,
                     Cell cell, const Boss& boss, std::int32_t maxFrames = 20000);
    // The level play's result check after a move, with this many taps left.
    static Verdict _verdict(const std::vector<engine::SettingsPtr>& pieces, std::int32_t tapsLeft);
    // A compact key of the grid: every piece's kind, cell and values, in order.
    static std::string _key(const std::vector<engine::SettingsPtr>& pieces);

private:
    static Move o_tap(std::int32_t gridX, std::int32_t gridY, const std::vector<engine::SettingsPtr>& pieces,
                      Cell cell, const Boss* boss, std::int32_t maxFrames);
};

}  // namespace morvi::levelgen
