#include "ingame/Boss1_2.h"

#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss1_2::Boss1_2() : BossAbstract(STAY_ON_PLACE, BossManager::BOSS_1_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_1) {}

void Boss1_2::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    const bool strong = (m_totalBossMoves + 1) % GREEN_FISH == 0;
    ++m_totalBossMoves;
    _bossCalcuation(true);
    m_timeOut._addTimeOut(7, [this, strong] {
        if (strong)
            _createFishInEmptyGrid(4, PRIORITY_BAD_POSITIONS, 1, true, &OVERRIDE_COST_VALUES_FISH);
        else
            _createFishInEmptyGrid(2, PRIORITY_BEST_POSITIONS, 1, true, &OVERRIDE_COST_VALUES_FISH);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::ingame
