#pragma once
// The time bomb: its press reaches nothing; its destroy is a smoke ring and a
// flash with the burst sound.

#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorRelease4TimeBomb : public MediatorGraphicsManager {
public:
    using MediatorGraphicsManager::MediatorGraphicsManager;

protected:
    void o_entityCreated(const engine::SettingsPtr& record) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_entityRemove(const engine::SettingsPtr& record) override;
    void o_entityDestroyInEngine(const engine::SettingsPtr& record, bool addToCombo, bool overrideGraphics) override;
};

}  // namespace morvi::graphics
