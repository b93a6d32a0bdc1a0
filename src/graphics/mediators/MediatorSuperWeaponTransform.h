#pragma once
// The transform weapon as the player sees it: a start burst where it lands,
// a bolt along every link of its chain, and each changed fish refreshed
// with the grow sound.

#include <cstdint>

#include "engine/core/managers/SuperWeaponTransformDefault.h"
#include "graphics/mediators/MediatorBoostManager.h"

namespace morvi::graphics {

class MediatorSuperWeaponTransform : public MediatorBoostManager {
public:
    MediatorSuperWeaponTransform(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry, gstage::IGstageII& gStage,
       engine::EntityManager& entityManager, engine::GameEngine& gameEngine, ViewKeeper& views);

protected:
    void o_createSuperWeapon(std::int32_t xGrid, std::int32_t yGrid) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_animateChain(double startX, double startY, double goalX, double goalY);

    engine::SuperWeaponTransformDefault* m_boostTransform = nullptr;
};

}  // namespace morvi::graphics
