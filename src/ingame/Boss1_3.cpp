/*
 * Only configures BossAbstract: LAST_TIME delays the win until the character's exit, explosion and
 * any due bubbles are over.
 */
#include "ingame/Boss1_3.h"

#include "engine/boss/Boss1_3Rules.h"
#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss1_3::Boss1_3()
    : BossAbstract(LAST_TIME, BossManager::BOSS_1_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1,
                   std::make_unique<engine::Boss1_3Rules>()) {}

}  // namespace morvi::ingame
