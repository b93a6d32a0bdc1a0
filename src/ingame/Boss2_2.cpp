#include "ingame/Boss2_2.h"

#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss2_2::Boss2_2() : BossAbstract(STAY_ON_PLACE, BossManager::BOSS_2_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_2) {}

void Boss2_2::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    ++m_totalBossMoves;
    if (m_totalBossMoves % BOSS_MOVE != 0) return;
    ++m_realMove;
    const CostTable* table = m_realMove % BLUE_TURN == 0 ? &COST_VALUES_FISH_2 : &COST_VALUES_FISH_1;
    _bossCalcuation(true);
    m_timeOut._addTimeOut(7, [this, table] {
        _changeFishLife(1, true, false, 3, COST_VALUES, 1, true, table);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::ingame
