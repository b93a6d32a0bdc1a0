#pragma once
// The implosion weapon as the player sees it: one light from every fish it
// draws in to its cell, and a smoke burst where each of them goes.

#include <cstdint>
#include <vector>

#include "engine/core/managers/SuperWeaponImplosion.h"
#include "graphics/mediators/MediatorBoostManager.h"

namespace morvi::graphics {

class MediatorSuperWeaponImplosion : public MediatorBoostManager {
public:
    MediatorSuperWeaponImplosion(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry,
                                 gstage::IGstageII& gStage, engine::EntityManager& entityManager,
                                 engine::GameEngine& gameEngine, ViewKeeper& views);

protected:
    // Whatever the flags: its own smoke burst, without a sound.
    void o_entityDestroyInEngine(const engine::SettingsPtr& record, bool addToCombo, bool overrideGraphics) override;
    void o_createImplosionAnimation(std::int32_t xGrid, std::int32_t yGrid, const std::vector<engine::SettingsPtr>& records);

    engine::SuperWeaponImplosion* m_boostImplosion = nullptr;
};

}  // namespace morvi::graphics
