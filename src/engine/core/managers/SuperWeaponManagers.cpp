/*
 * Gives an engine its super-weapon managers, asking about each slot before setting it, so a
 * repeated call replaces nothing.
 */
#include "engine/core/managers/SuperWeaponManagers.h"

#include <memory>

#include "engine/core/GameEngine.h"
#include "engine/core/managers/BossTransformMediator.h"
#include "engine/core/managers/SuperWeaponImplosion.h"
#include "engine/core/managers/SuperWeaponTransformDefault.h"

namespace morvi::engine {

void SuperWeaponManagers::_installIn(GameEngine& engine) {
    if (!engine._getManagerSuperWeapon(BasicManager::SUPERWEAPON_TRANSFORM))
        engine._setManagerSuperWeapon(BasicManager::SUPERWEAPON_TRANSFORM,
                                      std::make_unique<SuperWeaponTransformDefault>(engine));
    // Each slot is tested by itself: an engine that already has one manager still gets the others.
    // The new manager is handed over as a unique_ptr, so the caller keeps nothing to free.
    if (!engine._getManagerSuperWeapon(BasicManager::SUPERWEAPON_IMPLOSION))
        engine._setManagerSuperWeapon(BasicManager::SUPERWEAPON_IMPLOSION,
                                      std::make_unique<SuperWeaponImplosion>(engine));
    if (!engine._getManagerSuperWeapon(BasicManager::BOSS_TRANSFORM))
        engine._setManagerSuperWeapon(BasicManager::BOSS_TRANSFORM, std::make_unique<BossTransformMediator>(engine));
}

}  // namespace morvi::engine
