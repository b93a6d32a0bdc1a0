/*
 * Counts qualifying moves and fixes the kind of fish before the delay starts.
 */
#include "engine/boss/Boss1_2Rules.h"

namespace morvi::engine {

void Boss1_2Rules::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    // With 3 moves counted, (3 + 1) % 4 is 0, so the fourth fish is the strong one.
    const bool strong = (m_totalBossMoves + 1) % GREEN_FISH == 0;
    ++m_totalBossMoves;
    _bossCalcuation(true);
    o_addTimeOut(7, [this, strong] {
        if (strong)
            _createFishInEmptyGrid(4, PRIORITY_BAD_POSITIONS, 1, true, &OVERRIDE_COST_VALUES_FISH);
        else
            _createFishInEmptyGrid(2, PRIORITY_BEST_POSITIONS, 1, true, &OVERRIDE_COST_VALUES_FISH);
        _bossCalcuation(false);
    });
}

}  // namespace morvi::engine
