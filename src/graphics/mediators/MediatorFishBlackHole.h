/*
 * Overrides the handlers for creation, status change, removal and accepted tap; the base
 * constructor connects them, and destruction by the rules keeps the base class's explosion and
 * sound.
 */
#pragma once
// The black hole: as the cross fish.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishBlackHole : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
    void o_engineClickOn(const engine::SettingsPtr& record) override;
};

}  // namespace morvi::graphics
