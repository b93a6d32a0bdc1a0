/*
 * Runs _changeFishLife after a delay, with _bossCalcuation(true) called first and
 * _bossCalcuation(false) in the same callback.
 */
#include "engine/boss/Boss2_1Rules.h"

namespace morvi::engine {

void Boss2_1Rules::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    _bossCalcuation(true);
    o_addTimeOut(7, [this] {
        _changeFishLife(1, true, false, 1, COST_VALUES, 1, true, &COST_VALUES_FISH);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::engine
