#pragma once
// Base of the managers that act on a cell chosen outside the tap path (the two
// super weapons and the bosses' life change, ids 15 to 17).

#include <cstdint>

#include "engine/core/managers/EntityManager.h"

namespace morvi::engine {

class SuperWeaponManager : public EntityManager {
public:
    // (column, row) on which the weapon acted.
    platform::Signal<std::int32_t, std::int32_t> SIGNAL_CREATE_SUPERWEAPON;

    using EntityManager::EntityManager;

    // Subclasses act first and end with this.
    virtual void _createActionOnGrid(std::int32_t gridX, std::int32_t gridY) {
        dispatchIfHeard(SIGNAL_CREATE_SUPERWEAPON, gridX, gridY);
    }
};

}  // namespace morvi::engine
