/*
 * Configures BossAbstract with LAST_TIME, so a win first plays the exit and may pay coins.
 */
#include "ingame/Boss2_3.h"

#include "engine/boss/Boss2_3Rules.h"
#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss2_3::Boss2_3()
    : BossAbstract(LAST_TIME, BossManager::BOSS_2_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_2,
                   std::make_unique<engine::Boss2_3Rules>()) {}

std::size_t Boss2_3::_getTotalBossMoves() const {
    // The downcast relies on the constructor having installed a Boss2_3Rules.
    return static_cast<const engine::Boss2_3Rules&>(_getRules())._getTotalBossMoves();
}

}  // namespace morvi::ingame
