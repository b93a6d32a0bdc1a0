#pragma once
// Base of the view mediators of the super weapons and of a boss's life
// change: they make no views of their own, and hear where the weapon was
// set off.

#include <cstdint>

#include "engine/core/managers/SuperWeaponManager.h"
#include "graphics/mediators/MediatorGraphicsManager.h"

namespace morvi::graphics {

class MediatorBoostManager : public MediatorGraphicsManager {
public:
    MediatorBoostManager(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry,
                         gstage::IGstageII& gStage, engine::EntityManager& entityManager,
                         engine::GameEngine& gameEngine, ViewKeeper& views);

protected:
    // The weapon was set off on this cell.
    virtual void o_createSuperWeapon(std::int32_t /*xGrid*/, std::int32_t /*yGrid*/) {}

    void o_entityCreated(const engine::SettingsPtr&) override {}
    void o_entityRemove(const engine::SettingsPtr&) override {}
    void o_entityChangeStatus(const engine::SettingsPtr&) override {}
    void o_entityChangePostion(const engine::SettingsPtr&) override {}
};

}  // namespace morvi::graphics
