/*
 * Shots wear the laser down through the shared life rule; its burst then sends four straight rays
 * while it still stands on the grid.
 */
#include "engine/core/managers/FishLaserCrossManager.h"

#include <vector>

#include "engine/core/GameEngine.h"

namespace morvi::engine {

void FishLaserCrossManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    if (by->_id == SettingsVO::FISH_SHOT) o_shotHit(on, by);
    o_release();
}

void FishLaserCrossManager::_createAction(const SettingsPtr& record) {
    DataStructures* state = m_gameEngine._getDataStructure();
    TileNode* cell = state ? state->_getTileGraph()._getNode(record->_xGrid, record->_yGrid) : nullptr;
    if (!cell) return;
    // Rays run one after another, so a later one searches the grid as the earlier hits left it.
    for (std::int32_t move : {0, 4, 2, 6}) o_dispachCollsion(o_findFirst(cell, move), record);
}

void FishLaserCrossManager::o_dispachCollsion(TileNode* cell, const SettingsPtr& laser) {
    if (!cell) return;
    // Hits can change the cell's own list, which would invalidate iterators into it.
    const std::vector<SettingsPtr> hit = cell->_entities;
    for (auto it = hit.rbegin(); it != hit.rend(); ++it) m_gameEngine._colisionOnBy(*it, laser);
}

}  // namespace morvi::engine
