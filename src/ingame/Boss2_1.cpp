#include "ingame/Boss2_1.h"

#include "ingame/BossManager.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

Boss2_1::Boss2_1() : BossAbstract(FIRST_TIME, BossManager::BOSS_2_ID, playerProfile::GoldLogic::_BOSS_GOLD_REWARD_2) {}

void Boss2_1::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    _bossCalcuation(true);
    m_timeOut._addTimeOut(7, [this] {
        _changeFishLife(1, true, false, 1, COST_VALUES, 1, true, &COST_VALUES_FISH);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::ingame
