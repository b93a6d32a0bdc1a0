/*
 * Counts moves and bolts separately, and acts only on even moves.
 */
#include "engine/boss/Boss2_2Rules.h"

namespace morvi::engine {

void Boss2_2Rules::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    ++m_totalBossMoves;
    if (m_totalBossMoves % BOSS_MOVE != 0) return;
    ++m_realMove;
    // The tables alternate: moves 2 and 6 use COST_VALUES_FISH_1, moves 4 and 8 use
    // COST_VALUES_FISH_2.
    const CostTable* table = m_realMove % BLUE_TURN == 0 ? &COST_VALUES_FISH_2 : &COST_VALUES_FISH_1;
    _bossCalcuation(true);
    o_addTimeOut(7, [this, table] {
        _changeFishLife(1, true, false, 3, COST_VALUES, 1, true, table);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::engine
