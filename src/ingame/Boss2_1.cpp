/*
 * Only configures BossAbstract: FIRST_TIME selects the entrance flight, and the id selects the
 * pooled picture in BossChar.
 */
#include "ingame/Boss2_1.h"

#include "engine/boss/Boss2_1Rules.h"
#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss2_1::Boss2_1()
    : BossAbstract(FIRST_TIME, BossManager::BOSS_2_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_2,
                   std::make_unique<engine::Boss2_1Rules>()) {}

}  // namespace morvi::ingame
