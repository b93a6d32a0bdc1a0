#pragma once
// Kind 0, the cross fish: four straight shots at its burst; a laser turns it into shots.

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishCrossManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
    // Four diagonal shots on the record's cell: 1, 3, 5, 7.
    void o_createCrossDiagonalShot(const SettingsPtr& record);
    // The ray goes on and splits: (d + 2) % 8, d, (d + 6) % 8; none goes back.
    void o_createCrossShotFromLaser(std::int32_t direction, const SettingsPtr& record);
};

}  // namespace morvi::engine
