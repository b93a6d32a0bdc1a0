#pragma once
// Kind 5, the bomb: at its burst it clears the north, south, west and east neighbour cells
// (everything on them goes without bursting). Lasers do nothing to it.

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishBombCrossManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
};

}  // namespace morvi::engine
