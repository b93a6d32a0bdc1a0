#pragma once
// Id 16, the implosion super weapon: swallows every cross fish on the cell and
// its eight neighbours into one big fish on the cell, whose strength is the
// number swallowed. All within the call.

#include <cstdint>
#include <vector>

#include "engine/core/managers/SuperWeaponManager.h"

namespace morvi::engine {

class SuperWeaponImplosion : public SuperWeaponManager {
public:
    // (column, row, the fish swallowed in the order they were collected).
    platform::Signal<std::int32_t, std::int32_t, const std::vector<SettingsPtr>&> SIGNAL_ANIMATION_CREATE_IMPLOSION;

    using SuperWeaponManager::SuperWeaponManager;

    void _createActionOnGrid(std::int32_t gridX, std::int32_t gridY) override;

private:
    // The cross fish on the cell, then on its neighbours north and clockwise;
    // each cell's records from the last to the first.
    std::vector<SettingsPtr> o_getOnGrid(std::int32_t gridX, std::int32_t gridY) const;
};

}  // namespace morvi::engine
