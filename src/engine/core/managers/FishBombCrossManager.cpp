/*
 * Counts shots against the bomb's lives and, when they run out, empties the four straight
 * neighbour cells while the bomb still stands.
 */
#include "engine/core/managers/FishBombCrossManager.h"

#include "engine/core/GameEngine.h"

namespace morvi::engine {

void FishBombCrossManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    if (by->_id == SettingsVO::FISH_SHOT) o_shotHit(on, by);
    o_release();
}

void FishBombCrossManager::_createAction(const SettingsPtr& record) {
    DataStructures* state = m_gameEngine._getDataStructure();
    TileNode* cell = state ? state->_getTileGraph()._getNode(record->_xGrid, record->_yGrid) : nullptr;
    if (!cell) return;
    // A bomb in a corner clears at most two cells, as o_removeAll skips a null neighbour.
    for (std::int32_t move : {0, 4, 6, 2}) o_removeAll(cell->_getNeibor(move));
}

}  // namespace morvi::engine
