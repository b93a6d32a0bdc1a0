#pragma once
// The mine: as the cross fish, with "mineUp" for its grow sound and a burst
// of its own in every skin.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishCrossDiagonal : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
    void o_entityDestroyInEngine(const engine::SettingsPtr& record, bool addToCombo, bool overrideGraphics) override;
    void o_engineClickOn(const engine::SettingsPtr& record) override;
};

}  // namespace morvi::graphics
