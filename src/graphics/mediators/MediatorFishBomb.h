#pragma once
// The bombs: views made, tapped, refreshed silently, taken off.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishBomb : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
};

}  // namespace morvi::graphics
