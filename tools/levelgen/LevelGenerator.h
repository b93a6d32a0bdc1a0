#pragma once
// Makes the level of one slot: draws candidate grids for the slot's plan from
// a seed, solves each with the rules engine and keeps the first that fits the
// plan. When none fits after a while the plan is eased step by step (no
// second win asked for, then a shorter best chain), and the report says so.

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/SettingsVO.h"
#include "levelgen/BossLevelSolver.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/LevelSolver.h"

namespace morvi::levelgen {

class LevelGenerator {
public:
    struct Level {
        LevelPlan plan;
        bool found = false;
        std::int32_t taps = 0;      // the file's
        std::int32_t playTaps = 0;  // the game's
        std::vector<engine::SettingsPtr> pieces;
        LevelSolver::Solution solution;  // of the grid alone
        BossLevelSolver::Solution boss;  // a boss level's, with its boss
        std::int32_t candidates = 0;
        std::int32_t eased = 0;     // steps the plan was eased by
        double solveMs = 0;         // all candidates' solves
        double finalSolveMs = 0;    // the kept level's solve
    };

    // Grids whose solve takes more taps than this are not kept, so that the
    // whole tree solves again quickly.
    static constexpr std::size_t MAX_MOVES = 40000;
    // A boss level's search with its boss, over every draw or the seeded ones.
    static constexpr std::size_t MAX_BOSS_MOVES = 400000;
    static constexpr std::int32_t MAX_CANDIDATES = 3000;
    // The seed of the shipped tree.
    static constexpr std::uint64_t SHIPPED_SEED = 20261227;

    LevelGenerator() = delete;

    static Level _generate(const LevelPlan& plan, std::uint64_t seed);
    // The taps the game gives a level: a boss's own, a single tap as two except on two levels.
    static std::int32_t _playTaps(const std::string& levelId, std::int32_t fileTaps);
    // The boss level's search with its boss, as the generator runs it.
    static BossLevelSolver::Solution _solveBoss(const LevelPlan& plan, const std::vector<engine::SettingsPtr>& pieces,
                                                std::int32_t playTaps, std::int32_t eased);
    // Why the solved level does not fit the plan eased by that many steps; empty when it fits.
    static std::string _misfit(const LevelPlan& plan, const Level& level, std::int32_t eased);
    // The level file.
    static void _writeXml(const Level& level, pugi::xml_document& document);
    // The super weapon a tutorial level shows: 15 in the first world, 16 in the third; 0 elsewhere.
    static std::int32_t _tutorialWeapon(const LevelPlan& plan);
};

}  // namespace morvi::levelgen
