/*
 * Adds one more subscription to those of the base mediator: where a super weapon was set off.
 */
#include "graphics/mediators/MediatorBoostManager.h"

namespace morvi::graphics {

MediatorBoostManager::MediatorBoostManager(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry,
                                           gstage::IGstageII& gStage, engine::EntityManager& entityManager,
                                           engine::GameEngine& gameEngine, ViewKeeper& views)
    : MediatorGraphicsManager(animationFactory, prototypeFacotry, gStage, entityManager, gameEngine, views) {
    // Another kind of manager is accepted and simply gets no such subscription. The call is
    // virtual, so a derived class only overrides o_createSuperWeapon.
    if (auto* weapon = dynamic_cast<engine::SuperWeaponManager*>(&entityManager))
        weapon->SIGNAL_CREATE_SUPERWEAPON.add([this](std::int32_t x, std::int32_t y) { o_createSuperWeapon(x, y); });
}

}  // namespace morvi::graphics
