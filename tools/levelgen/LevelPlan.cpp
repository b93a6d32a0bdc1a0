/*
 * Builds the difficulty plan of one slot from its world and index. World 0 copies a row of a fixed
 * lesson table, while later worlds work their ranges out from the world number and from how far
 * along the world the slot lies. A chain of special slots then writes over parts of that result,
 * so it has to run after the first stage. A plan is a plain value made afresh on each call, and
 * the tables are the only data the calls share.
 */
#include "levelgen/LevelPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/boss/BossRoster.h"
#include "engine/boss/BossRules.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::levelgen {

namespace {

using Range = LevelPlan::Range;

// The values double as indexes into the plan's `kinds` array of 12, so they must stay below 12.
// Index 0 is left unused there because cross fish have their own `fish` range.
enum Kind : std::int32_t { MINE = 1, DIRECTED = 2, ROCK = 4, BOMB = 5, BOMB_DIAGONAL = 6, LASER = 7,
                           LASER_DIAGONAL = 8, BLACK_HOLE = 11 };

// One row of the world 0 table. A row's position is its level index, so inserting a row moves
// every later lesson by one slot. The lookup is not bounds checked, so the table needs as many
// rows as world 0 has levels, 30.
struct Lesson {
    const char* idea;
    Range fish;
    std::int32_t maxLifes;
    Range taps;
    // {0, 9} puts no real bound on a level of one tap, while {0, 0} asks that the shortest win use
    // every tap.
    Range spare;
    std::int32_t minChain;
    // A kind that is not listed keeps the plan's default {0, 0} and so is not allowed on the
    // level.
    std::vector<std::pair<std::int32_t, Range>> kinds;
    Range iced;
};

// World 0, one idea at a time. Taps of 1 play as 2 except on the weapon
// tutorial, which keeps its single tap.
const std::vector<Lesson>& firstWorld() {
    // Built once, on the first call. Rows 18 and 23 belong to special slots, for which _forSlot
    // later writes some fields again, such as the idea and the spare taps.
    static const std::vector<Lesson> lessons = {
        {"a tap", {1, 1}, 1, {1, 1}, {0, 9}, 1, {}, {}},
        {"a chain", {2, 3}, 1, {1, 1}, {0, 9}, 2, {}, {}},
        {"lives", {2, 3}, 2, {2, 3}, {0, 1}, 1, {}, {}},
        {"lives and chains", {3, 4}, 2, {2, 3}, {0, 1}, 2, {}, {}},
        {"combos", {4, 5}, 2, {2, 3}, {0, 1}, 3, {}, {}},
        {"combos", {5, 6}, 2, {2, 3}, {0, 1}, 3, {}, {}},
        {"longer combos", {6, 7}, 2, {3, 3}, {0, 1}, 4, {}, {}},
        {"ice", {4, 6}, 2, {2, 3}, {0, 1}, 3, {}, {1, 1}},
        {"ice", {5, 7}, 2, {2, 3}, {0, 1}, 3, {}, {1, 2}},
        {"more ice", {6, 8}, 2, {3, 3}, {0, 1}, 4, {}, {2, 3}},
        {"mines", {2, 4}, 2, {2, 3}, {0, 1}, 3, {{MINE, {1, 2}}}, {}},
        {"mines", {3, 5}, 2, {2, 3}, {0, 1}, 4, {{MINE, {2, 3}}}, {}},
        {"mines and ice", {4, 6}, 2, {2, 3}, {0, 1}, 4, {{MINE, {2, 3}}}, {1, 2}},
        {"directed fish", {3, 5}, 2, {2, 3}, {0, 1}, 3, {{DIRECTED, {1, 1}}}, {}},
        {"directed fish", {4, 6}, 2, {2, 3}, {0, 1}, 4, {{DIRECTED, {1, 2}}, {MINE, {0, 1}}}, {}},
        {"directed fish and mines", {5, 7}, 2, {2, 3}, {0, 1}, 4, {{DIRECTED, {2, 2}}, {MINE, {1, 2}}}, {0, 1}},
        {"bombs", {4, 6}, 2, {2, 3}, {0, 1}, 3, {{BOMB, {1, 1}}}, {}},
        {"diagonal bombs", {4, 6}, 2, {2, 3}, {0, 1}, 3, {{BOMB_DIAGONAL, {1, 1}}, {BOMB, {0, 1}}}, {}},
        {"one clear way", {6, 8}, 2, {2, 3}, {0, 0}, 5, {{MINE, {1, 2}}, {DIRECTED, {1, 1}}}, {1, 1}},
        {"rocks", {4, 6}, 2, {2, 3}, {0, 1}, 3, {{ROCK, {1, 1}}}, {}},
        {"rocks", {5, 7}, 2, {2, 3}, {0, 1}, 4, {{ROCK, {1, 2}}, {MINE, {0, 1}}}, {}},
        {"lasers", {4, 6}, 2, {2, 3}, {0, 1}, 3, {{LASER, {1, 1}}}, {}},
        {"diagonal lasers", {4, 6}, 2, {2, 3}, {0, 1}, 3, {{LASER_DIAGONAL, {1, 1}}, {MINE, {0, 1}}}, {}},
        {"the lightning", {5, 7}, 1, {1, 1}, {0, 0}, 4, {}, {}},
        {"lasers and rocks", {5, 7}, 2, {2, 3}, {0, 1}, 4, {{LASER, {1, 1}}, {ROCK, {0, 1}}}, {}},
        {"black holes", {3, 5}, 2, {2, 3}, {0, 1}, 3, {{BLACK_HOLE, {1, 1}}}, {}},
        {"black holes", {4, 6}, 2, {3, 3}, {0, 1}, 4, {{BLACK_HOLE, {1, 1}}, {MINE, {0, 1}}}, {}},
        {"all together", {6, 8}, 2, {3, 4}, {0, 1}, 5,
         {{MINE, {0, 1}}, {DIRECTED, {0, 1}}, {BOMB, {0, 1}}, {LASER, {0, 1}}}, {0, 1}},
        {"all together", {6, 8}, 2, {3, 4}, {0, 1}, 5,
         {{MINE, {0, 2}}, {DIRECTED, {0, 1}}, {ROCK, {0, 1}}, {LASER_DIAGONAL, {0, 1}}}, {0, 1}},
        {"the first finale", {7, 9}, 3, {3, 4}, {0, 1}, 6,
         {{MINE, {1, 2}}, {DIRECTED, {0, 1}}, {BOMB_DIAGONAL, {0, 1}}, {BLACK_HOLE, {0, 1}}}, {0, 1}},
    };
    return lessons;
}

// The taps of a boss level's line, the one that wins whatever the boss
// draws: enough that the boss takes turns, few enough that the gold fish's
// taps (ach4) are left whatever it does.
struct Boss {
    const char* levelId;
    Range line;
};

// Matched by level id in _forSlot. A boss level without a row here would keep the spare range
// worked out for an ordinary level of its world.
constexpr Boss kBosses[] = {
    {"classic/world_1/level_27", {3, 6}}, {"classic/world_1/level_28", {5, 10}},
    {"classic/world_1/level_29", {4, 8}}, {"classic/world_2/level_42", {3, 5}},
    {"classic/world_2/level_43", {3, 6}}, {"classic/world_2/level_44", {5, 10}},
};

// Rounds to the nearest whole number, halves away from zero. lerp(0, 3, t) therefore steps up at t
// = 1/6, 1/2 and 5/6: in world 1, where t is index / 29, level 4 gives 0, level 5 gives 1 and
// level 15 gives 2.
std::int32_t lerp(std::int32_t from, std::int32_t to, double t) {
    return from + static_cast<std::int32_t>(std::lround((to - from) * t));
}

}  // namespace

std::string LevelPlan::_levelId() const {
    return "classic/world_" + std::to_string(world) + "/level_" + std::to_string(index);
}

// A kind counts as allowed when its upper bound is above 0, so {0, 1} is enough. The result is
// ascending and holds no kind twice.
std::vector<std::int32_t> LevelPlan::_allowedKinds() const {
    std::vector<std::int32_t> allowed;
    if (fish.hi > 0) allowed.push_back(0);
    for (std::int32_t kind = 1; kind < 12; ++kind)
        if (kinds[static_cast<std::size_t>(kind)].hi > 0) allowed.push_back(kind);
    // Every rock and black hole comes with a bomb that can clear it.
    if ((kinds[ROCK].hi > 0 || kinds[BLACK_HOLE].hi > 0) && kinds[BOMB].hi == 0) allowed.push_back(BOMB);
    // The bomb added above may stand after a higher kind. A black hole lesson collects 0, 11, 5
    // and leaves here as 0, 5, 11.
    std::sort(allowed.begin(), allowed.end());
    return allowed;
}

// Makes the level's boss rules just to read their taps and drops them on return. A null result
// means the level has no boss.
std::int32_t LevelPlan::_bossTaps(const std::string& levelId) {
    const std::unique_ptr<engine::BossRules> boss = engine::BossRoster::_makeRules(levelId);
    return boss ? boss->_getLifesInLevel() : 0;
}

// The first matching line wins, so each bound covers only what the lines before it left: 4 to 11
// give 14, and 24 onwards give 11. Level 0 stands outside the falling sequence that starts with
// level 1.
std::int32_t LevelPlan::_shotSpeed(std::int32_t world, std::int32_t index) {
    if (world != 0) return 11;
    if (index == 0) return 10;
    if (index == 1) return 16;
    if (index <= 3) return 15;
    if (index <= 11) return 14;
    if (index <= 15) return 13;
    if (index <= 23) return 12;
    return 11;
}

LevelPlan LevelPlan::_forSlot(std::int32_t world, std::int32_t index) {
    // The world is tested first because the last operand uses it as an array index.
    if (world < 0 || world >= WORLDS || index < 0 || index >= LEVELS_PER_WORLD[static_cast<std::size_t>(world)])
        throw platform::IllegalOperationError("no such level slot");
    LevelPlan plan;
    plan.world = world;
    plan.index = index;
    plan.shotSpeed = _shotSpeed(world, index);
    const std::string id = plan._levelId();

    if (world == 0) {
        const Lesson& lesson = firstWorld()[static_cast<std::size_t>(index)];
        plan.idea = lesson.idea;
        plan.fish = lesson.fish;
        plan.maxLifes = lesson.maxLifes;
        plan.taps = lesson.taps;
        plan.spare = lesson.spare;
        plan.minChain = lesson.minChain;
        for (const auto& [kind, count] : lesson.kinds) plan.kinds[static_cast<std::size_t>(kind)] = count;
        plan.iced = lesson.iced;
        plan.maxCreateLifes = 2;
        plan.alternativeWin = index >= 3;
    } else {
        // Runs from 0 on the world's first level to 1 on its last. The cast keeps the division
        // from being done in integers.
        const double t = static_cast<double>(index) / (LEVELS_PER_WORLD[static_cast<std::size_t>(world)] - 1);
        plan.idea = "mixed";
        // The lower end grows by 3 along the world: 4 to 7 in world 1, 8 to 11 in world 5. The
        // upper end is always 3 more, so world 5 closes with 11 to 14 fish.
        const std::int32_t fishLo = std::min(12, 3 + world + lerp(0, 3, t));
        plan.fish = {fishLo, fishLo + 3};
        plan.maxLifes = world <= 2 ? 3 : 4;
        // Indexed by world. The first entry is a filler, since world 0 takes the other branch.
        static constexpr Range kTaps[] = {{0, 0}, {2, 4}, {3, 4}, {3, 5}, {3, 5}, {4, 5}};
        plan.taps = kTaps[world];
        // World 1 allows 2 spare taps in its first half and 1 after it; worlds 2 and 3 allow 1.
        // World 4 allows 1 while t is below 0.3, which is levels 0 to 22 (22 / 74 = 0.297), then
        // none, as in world 5.
        const std::int32_t spareHi = world == 1 ? (t < 0.5 ? 2 : 1) : world <= 3 ? 1 : (world == 4 && t < 0.3 ? 1 : 0);
        plan.spare = {0, spareHi};
        plan.minChain = 3 + world + lerp(0, 3, t);
        plan.kinds[MINE] = {0, world >= 3 ? 3 : 2};
        plan.kinds[DIRECTED] = {0, 2};
        plan.iced = {0, world >= 3 ? 3 : 2};
        if (world >= 2) {
            plan.kinds[BOMB] = {0, 1};
            plan.kinds[BOMB_DIAGONAL] = {0, 1};
            plan.kinds[ROCK] = {0, 1};
        }
        if (world >= 3) {
            plan.kinds[LASER] = {0, 1};
            plan.kinds[LASER_DIAGONAL] = {0, 1};
        }
        if (world >= 4) plan.kinds[BLACK_HOLE] = {0, 1};
        plan.maxCreateLifes = std::min(4, world);
    }

    // At most one branch of this chain applies. The boss lookup stands last, so it is made only
    // for slots the fixed ids did not claim.
    if (id == "classic/world_0/level_0" || id == "classic/world_0/level_1") {
        plan.role = Role::TapHand;
        plan.focusX = index == 0 ? 2 : 4;
        plan.focusY = 2;
    } else if (id == "classic/world_0/level_23" || id == "classic/world_2/level_0") {
        plan.role = Role::WeaponTutorial;
        plan.idea = world == 0 ? "the lightning" : "the whirlpool";
        plan.focusX = world == 0 ? 3 : 4;
        plan.focusY = world == 0 ? 3 : 4;
        plan.taps = {1, 1};
        plan.spare = {0, 0};
        plan.alternativeWin = false;
        // World 0's row already describes its single-tap level. The other slot still carries the
        // mixed ranges of its world, so these are replaced here, and with `kinds` emptied only
        // cross fish remain allowed.
        if (world != 0) {
            plan.fish = {6, 8};
            plan.maxLifes = 1;
            plan.minChain = 5;
            plan.kinds = {};
            plan.iced = {};
        }
    } else if (id == "classic/world_0/level_18" || id == "classic/world_1/level_8" || id == "classic/world_2/level_5") {
        plan.role = Role::FreeSolution;
        plan.idea = "one clear way";
        plan.spare = {0, 0};
        plan.alternativeWin = false;
        plan.maxWinningFirstTaps = 2;
    } else if (const std::int32_t bossTaps = _bossTaps(id); bossTaps > 0) {
        plan.role = Role::Boss;
        plan.idea = "boss";
        plan.taps = {bossTaps, bossTaps};
        // Turns the length of the winning line into the taps it leaves, which swaps the ends: the
        // longest line leaves the fewest. If a boss gave 10 taps, a line of 3 to 6 would become a
        // spare range of 4 to 7.
        for (const Boss& boss : kBosses)
            if (id == boss.levelId) plan.spare = {bossTaps - boss.line.hi, bossTaps - boss.line.lo};
        plan.fish = {6, 10};
        plan.maxLifes = world == 1 ? 2 : 3;
        plan.minChain = 3;
        plan.kinds = {};
        plan.iced = {};
        plan.alternativeWin = false;
    }
    if (plan.role == Role::TapHand) plan.alternativeWin = false;
    return plan;
}

}  // namespace morvi::levelgen
