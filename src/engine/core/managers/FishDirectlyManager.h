#pragma once
// Kind 2, the directed fish: one shot in its direction, at its burst or when a
// laser converts it (unless it points back at the laser).

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishDirectlyManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
};

}  // namespace morvi::engine
