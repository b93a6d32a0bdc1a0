/*
 * Brackets the delayed fish with _bossCalcuation(true) at the move's end and
 * _bossCalcuation(false) once the creation call returns.
 */
#include "engine/boss/Boss1_1Rules.h"

namespace morvi::engine {

void Boss1_1Rules::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    _bossCalcuation(true);
    o_addTimeOut(7, [this] {
        _createFishInEmptyGrid(2, PRIORITY_COST_VALUES, 3, true);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::engine
