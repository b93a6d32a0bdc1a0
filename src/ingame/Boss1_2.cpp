/*
 * Configures BossAbstract with STAY_ON_PLACE, so the character starts at its goal position.
 */
#include "ingame/Boss1_2.h"

#include "engine/boss/Boss1_2Rules.h"
#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss1_2::Boss1_2()
    : BossAbstract(STAY_ON_PLACE, BossManager::BOSS_1_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1,
                   std::make_unique<engine::Boss1_2Rules>()) {}

std::int32_t Boss1_2::_getTotalBossMoves() const {
    // The downcast holds because the constructor installs a Boss1_2Rules and nothing replaces it.
    return static_cast<const engine::Boss1_2Rules&>(_getRules())._getTotalBossMoves();
}

}  // namespace morvi::ingame
