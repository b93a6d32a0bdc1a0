#pragma once
// The cross and directed fish: views made, tapped, refreshed with the grow
// sound, taken off; an accepted tap shows the marker.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishCross : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
    void o_engineClickOn(const engine::SettingsPtr& record) override;
};

}  // namespace morvi::graphics
