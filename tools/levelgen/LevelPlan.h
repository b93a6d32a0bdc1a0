#pragma once
// The difficulty plan of one slot of the classic category: what the level
// teaches or combines, its taps, how many spare taps it may leave, how long
// its best chain must be, and which pieces it holds. World 0 brings in one
// idea at a time; later worlds mix them with fewer spare taps and longer
// chains.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morvi::levelgen {

class LevelPlan {
public:
    struct Range {
        std::int32_t lo = 0;
        std::int32_t hi = 0;
        bool holds(std::int32_t value) const { return value >= lo && value <= hi; }
    };

    enum class Role {
        Normal,
        TapHand,         // the first two levels: the hand points at the first tap
        WeaponTutorial,  // a super weapon is first shown; the level keeps a single tap
        FreeSolution,    // the hints are free: one clear way through
        Boss,            // the boss gives the taps and adds to the grid after each move; one line must
                         // win whatever it draws, and `spare` is what that line leaves
    };

    static constexpr std::int32_t GRID = 6;
    static constexpr std::array<std::int32_t, 6> LEVELS_PER_WORLD = {30, 30, 45, 60, 75, 90};
    static constexpr std::int32_t WORLDS = 6;

    std::int32_t world = 0;
    std::int32_t index = 0;
    Role role = Role::Normal;
    std::string idea;                 // what the level is about, for the report
    std::int32_t focusX = -1;         // the tap hand's or the weapon's cell
    std::int32_t focusY = -1;
    std::int32_t shotSpeed = 11;      // frames per straight cell in play
    Range taps;                       // the file's taps
    Range spare;                      // taps left unused by the shortest win
    std::int32_t minChain = 1;        // the best win's longest combo, at least
    bool alternativeWin = true;       // another win rates one or two stars
    std::int32_t maxWinningFirstTaps = 99;
    Range fish;                       // cross fish
    std::int32_t maxLifes = 1;        // of a cross fish
    std::array<Range, 12> kinds{};    // counts of the other kinds (0 unused)
    Range iced;                       // iced pieces among the fish
    std::int32_t maxCreateLifes = 1;  // of a black hole

    // "classic/world_W/level_I".
    std::string _levelId() const;
    // Every kind the plan may put into the level.
    std::vector<std::int32_t> _allowedKinds() const;

    static LevelPlan _forSlot(std::int32_t world, std::int32_t index);
    // The taps a boss gives on its level; 0 off the boss levels.
    static std::int32_t _bossTaps(const std::string& levelId);
    // The shot speed the progress gates set for the level.
    static std::int32_t _shotSpeed(std::int32_t world, std::int32_t index);
};

}  // namespace morvi::levelgen
