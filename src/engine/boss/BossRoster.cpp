/*
 * Ties each boss level id to its rules class by its place in LEVELS, so reordering that array
 * would give levels the wrong boss.
 */
#include "engine/boss/BossRoster.h"

#include <algorithm>

#include "engine/boss/Boss1_1Rules.h"
#include "engine/boss/Boss1_2Rules.h"
#include "engine/boss/Boss1_3Rules.h"
#include "engine/boss/Boss2_1Rules.h"
#include "engine/boss/Boss2_2Rules.h"
#include "engine/boss/Boss2_3Rules.h"

namespace morvi::engine {

bool BossRoster::_isBossLevel(const std::string& levelId) {
    return std::find(LEVELS.begin(), LEVELS.end(), levelId) != LEVELS.end();
}

// Each call builds a new object that the caller owns, with its turn counters at their start. An id
// added to LEVELS needs a line here too, or it counts as a boss level but gets null.
std::unique_ptr<BossRules> BossRoster::_makeRules(const std::string& levelId) {
    if (levelId == LEVELS[0]) return std::make_unique<Boss1_1Rules>();
    if (levelId == LEVELS[1]) return std::make_unique<Boss1_2Rules>();
    if (levelId == LEVELS[2]) return std::make_unique<Boss1_3Rules>();
    if (levelId == LEVELS[3]) return std::make_unique<Boss2_1Rules>();
    if (levelId == LEVELS[4]) return std::make_unique<Boss2_2Rules>();
    if (levelId == LEVELS[5]) return std::make_unique<Boss2_3Rules>();
    return nullptr;
}

}  // namespace morvi::engine
