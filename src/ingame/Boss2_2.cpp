/*
 * Only configures BossAbstract: STAY_ON_PLACE skips the entrance flight, and a win is reported
 * without an exit animation.
 */
#include "ingame/Boss2_2.h"

#include "engine/boss/Boss2_2Rules.h"
#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss2_2::Boss2_2()
    : BossAbstract(STAY_ON_PLACE, BossManager::BOSS_2_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_2,
                   std::make_unique<engine::Boss2_2Rules>()) {}

}  // namespace morvi::ingame
