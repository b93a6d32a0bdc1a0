/*
 * When the laser's lives run out, each ray looks for the first occupied cell and passes its hits
 * on through the engine, all before the laser leaves the grid.
 */
#include "engine/core/managers/FishLaserCrossDiagonalManager.h"

#include <vector>

#include "engine/core/GameEngine.h"

namespace morvi::engine {

void FishLaserCrossDiagonalManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    if (by->_id == SettingsVO::FISH_SHOT) o_shotHit(on, by);
    o_release();
}

void FishLaserCrossDiagonalManager::_createAction(const SettingsPtr& record) {
    DataStructures* state = m_gameEngine._getDataStructure();
    TileNode* cell = state ? state->_getTileGraph()._getNode(record->_xGrid, record->_yGrid) : nullptr;
    if (!cell) return;
    // The search starts at the neighbour, so the laser's own cell is not hit; a ray that finds
    // nothing gives null.
    for (std::int32_t move : {1, 3, 5, 7}) o_dispachCollsion(o_findFirst(cell, move), record);
}

void FishLaserCrossDiagonalManager::o_dispachCollsion(TileNode* cell, const SettingsPtr& laser) {
    if (!cell) return;
    // A copy, since hits can remove and add records in the cell's list while the loop runs; it
    // also keeps removed ones alive.
    const std::vector<SettingsPtr> hit = cell->_entities;
    for (auto it = hit.rbegin(); it != hit.rend(); ++it) m_gameEngine._colisionOnBy(*it, laser);
}

}  // namespace morvi::engine
