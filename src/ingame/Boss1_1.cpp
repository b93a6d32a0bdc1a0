#include "ingame/Boss1_1.h"

#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss1_1::Boss1_1() : BossAbstract(FIRST_TIME, BossManager::BOSS_1_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1) {}

void Boss1_1::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    _bossCalcuation(true);
    m_timeOut._addTimeOut(7, [this] {
        _createFishInEmptyGrid(2, PRIORITY_COST_VALUES, 3, true);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::ingame
