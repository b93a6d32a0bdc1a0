/*
 * Steps through m_moveTimes, one entry per qualifying move; an EMPTY entry only advances the
 * cycle.
 */
#include "engine/boss/Boss2_3Rules.h"

namespace morvi::engine {

void Boss2_3Rules::_changeCalcStatus(bool calculating) {
    if (!o_isQualifyingMoveEnd(calculating)) return;
    const std::int32_t kind = m_moveTimes[m_totalBossMoves];
    // From the start at 1 the index runs 1, 2, 3 and wraps to 0, as (3 + 1) % 4 is 0.
    m_totalBossMoves = (m_totalBossMoves + 1) % m_moveTimes.size();
    if (kind == LIGHT) {
        _bossCalcuation(true);
        o_addTimeOut(7, [this] {
            _changeFishLife(1, true, false, 2, PRIORITY_BAD_POSITIONS, 1, true, &COST_VALUES_LIGHT);
            _bossCalcuation(false);
        });
    } else if (kind == CREATE_FISH) {
        // Called once for each of the two timeouts below, since each ends with its own
        // _bossCalcuation(false).
        _bossCalcuation(true);
        _bossCalcuation(true);
        // Each fish is chosen on the grid of its own moment.
        for (const std::int32_t delay : {5, 30})
            o_addTimeOut(delay, [this] {
                _createFishInEmptyGrid(1, PRIORITY_BEST_POSITIONS, 1, true, &OVERRIDE_COST_VALUES_FISH);
                _bossCalcuation(false);
            });
    }
}

}  // namespace morvi::engine
