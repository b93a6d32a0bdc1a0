#pragma once
// The big fish: view made and tapped; when it bursts, its removal shows five
// smoke rings and flashes with the implosion sound. A big fish that only
// leaves (a restart, a new skin, the level left) goes quietly.

#include <set>

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorFishImplosion : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
    void o_entityDestroyInEngine(const engine::SettingsPtr& record, bool addToCombo, bool overrideGraphics) override;

private:
    // Destroyed by the rules and not yet removed.
    std::set<const engine::SettingsVO*> m_bursting;
};

}  // namespace morvi::graphics
