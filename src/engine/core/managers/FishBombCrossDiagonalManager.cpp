/*
 * Shots go through the shared life rule, and at zero lives the four diagonal neighbour cells are
 * emptied.
 */
#include "engine/core/managers/FishBombCrossDiagonalManager.h"

#include "engine/core/GameEngine.h"

namespace morvi::engine {

void FishBombCrossDiagonalManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    if (by->_id == SettingsVO::FISH_SHOT) o_shotHit(on, by);
    o_release();
}

void FishBombCrossDiagonalManager::_createAction(const SettingsPtr& record) {
    DataStructures* state = m_gameEngine._getDataStructure();
    TileNode* cell = state ? state->_getTileGraph()._getNode(record->_xGrid, record->_yGrid) : nullptr;
    if (!cell) return;
    // Off the grid the neighbour is null and skipped: in a corner at most one cell is cleared.
    for (std::int32_t move : {1, 3, 5, 7}) o_removeAll(cell->_getNeibor(move));
}

}  // namespace morvi::engine
