/*
 * Only configures BossAbstract: FIRST_TIME has the character fly in and the win reported without
 * any reward bubbles.
 */
#include "ingame/Boss1_1.h"

#include "engine/boss/Boss1_1Rules.h"
#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss1_1::Boss1_1()
    : BossAbstract(FIRST_TIME, BossManager::BOSS_1_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1,
                   std::make_unique<engine::Boss1_1Rules>()) {}

}  // namespace morvi::ingame
