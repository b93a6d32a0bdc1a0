/*
 * Gathers the fish into a list of its own before changing anything, so the later removals cannot
 * disturb the walk over the cells. Within one hold it then announces the implosion, creates the
 * big fish and removes the swallowed ones; the base class reports the weapon's use once the hold
 * is released.
 */
#include "engine/core/managers/SuperWeaponImplosion.h"

#include <memory>

#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishBigImplosionVO.h"

namespace morvi::engine {

void SuperWeaponImplosion::_createActionOnGrid(std::int32_t gridX, std::int32_t gridY) {
    o_hold();
    const std::vector<SettingsPtr> absorbed = o_getOnGrid(gridX, gridY);
    dispatchIfHeard(SIGNAL_ANIMATION_CREATE_IMPLOSION, gridX, gridY, absorbed);
    // The strength comes from the list's size, not from the cells: two cross fish on the cell and
    // one to the north give 3. The swallowed fish are still on the grid at this point.
    m_gameEngine._createEntity(
        std::make_shared<FishBigImplosionVO>(static_cast<std::int32_t>(absorbed.size()), gridX, gridY));
    for (auto fish = absorbed.rbegin(); fish != absorbed.rend(); ++fish) {
        dispatchIfHeard(SIGNAL_ENTITY_DESTROY_IN_ENGINE, *fish, true, false);
        m_gameEngine._removeEntity(*fish);
    }
    o_release();
    SuperWeaponManager::_createActionOnGrid(gridX, gridY);
}

std::vector<SettingsPtr> SuperWeaponImplosion::o_getOnGrid(std::int32_t gridX, std::int32_t gridY) const {
    std::vector<SettingsPtr> absorbed;
    const DataStructures* state = m_gameEngine._getDataStructure();
    const TileNode* centre = state ? state->_getTileGraph()._getNode(gridX, gridY) : nullptr;
    if (!centre) return absorbed;
    auto collect = [&absorbed](const TileNode& cell) {
        for (auto record = cell._entities.rbegin(); record != cell._entities.rend(); ++record)
            if ((*record)->_id == SettingsVO::FISH_CROSS) absorbed.push_back(*record);
    };
    collect(*centre);
    // Relies on the eight move constants being consecutive from N to NW. At the grid's edge the
    // absent neighbours are null and are passed over.
    for (std::int32_t move = TileNode::_MOVE_N; move <= TileNode::_MOVE_NW; ++move)
        if (const TileNode* neighbour = centre->_getNeibor(move)) collect(*neighbour);
    return absorbed;
}

}  // namespace morvi::engine
