#pragma once
// The rocks: views made, refreshed, taken off; a rock takes no tap.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishRock : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
};

}  // namespace morvi::graphics
