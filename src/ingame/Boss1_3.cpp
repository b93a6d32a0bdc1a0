#include "ingame/Boss1_3.h"

#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss1_3::Boss1_3() : BossAbstract(LAST_TIME, BossManager::BOSS_1_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1) {}

void Boss1_3::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    _bossCalcuation(true);
    m_timeOut._addTimeOut(7, [this] {
        _createFishInEmptyGrid(2, PRIORITY_BAD_POSITIONS, 1, true, &COST_VALUES_FISH, &COST_NEIGHBORS);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::ingame
