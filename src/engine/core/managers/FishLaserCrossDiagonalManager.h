#pragma once
// Kind 8, the diagonal laser: at its burst it sends four diagonal rays. A ray stops at the
// first cell holding anything and hands every record there the hit.

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishLaserCrossDiagonalManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
    // Every record on the cell, last first, is hit by the laser; records made
    // there meanwhile (a converted fish's shots) are not.
    void o_dispachCollsion(TileNode* cell, const SettingsPtr& laser);
};

}  // namespace morvi::engine
