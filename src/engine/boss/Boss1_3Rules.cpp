/*
 * Creates its fish after a delay, between paired _bossCalcuation calls, and keeps no turn state of
 * its own.
 */
#include "engine/boss/Boss1_3Rules.h"

namespace morvi::engine {

void Boss1_3Rules::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    _bossCalcuation(true);
    o_addTimeOut(7, [this] {
        _createFishInEmptyGrid(2, PRIORITY_BAD_POSITIONS, 1, true, &COST_VALUES_FISH, &COST_NEIGHBORS);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::engine
