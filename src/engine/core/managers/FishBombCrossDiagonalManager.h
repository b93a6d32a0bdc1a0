#pragma once
// Kind 6, the diagonal bomb: at its burst it clears the four diagonal neighbour cells
// (everything on them goes without bursting). Lasers do nothing to it.

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishBombCrossDiagonalManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
};

}  // namespace morvi::engine
