#pragma once
// The shots: views made; a removed shot fades out by itself.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishShot : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
};

}  // namespace morvi::graphics
