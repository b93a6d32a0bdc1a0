#pragma once
// Kind 1, the cross-diagonal mine: four diagonal shots at its burst; the
// lasers' rules are the cross fish's with straight and diagonal swapped.

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishCrossDiagonalManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
    // Four diagonal shots on the record's cell: 1, 3, 5, 7.
    void o_createCrossDiagonalShot(const SettingsPtr& record);
    // (d + 2) % 8, d, (d + 6) % 8; from a diagonal ray all three are diagonal.
    void o_createCrossShotFromLaser(std::int32_t direction, const SettingsPtr& record);
};

}  // namespace morvi::engine
