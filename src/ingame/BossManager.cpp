#include "ingame/BossManager.h"

#include <algorithm>

namespace morvi::ingame {

bool BossManager::_isBossInLevel(const std::string& levelId) {
    return std::find(BOSS_LEVELS.begin(), BOSS_LEVELS.end(), levelId) != BOSS_LEVELS.end();
}

}  // namespace morvi::ingame
