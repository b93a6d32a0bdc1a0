#pragma once
// A boss's life change as the player sees it: the same start burst, bolts
// and refreshed fish as the transform weapon.

#include <cstdint>

#include "engine/core/managers/BossTransformMediator.h"
#include "graphics/mediators/MediatorBoostManager.h"

namespace morvi::graphics {

class MediatorBossTransform : public MediatorBoostManager {
public:
    MediatorBossTransform(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry, gstage::IGstageII& gStage,
       engine::EntityManager& entityManager, engine::GameEngine& gameEngine, ViewKeeper& views);

protected:
    void o_createSuperWeapon(std::int32_t xGrid, std::int32_t yGrid) override;
    void o_entityChangeStatus(const engine::SettingsPtr& record) override;
    void o_animateChain(double startX, double startY, double goalX, double goalY);

    engine::BossTransformMediator* m_boostTransform = nullptr;
};

}  // namespace morvi::graphics
