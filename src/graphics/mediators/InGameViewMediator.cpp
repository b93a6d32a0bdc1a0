/*
 * Builds one view mediator per engine manager and keeps them for its whole life. Each mediator
 * connects itself to its manager's signals when constructed, so from then on piece events go
 * straight to it and do not pass through this class. What does pass through here is common to all:
 * new skin tables and the entrance switch are sent along m_mediators, and the marker of an undone
 * tap is played directly on the stage. The unique_ptr fields own the mediators, while m_mediators
 * is a plain list of pointers into them.
 */
#include "graphics/mediators/InGameViewMediator.h"

#include "engine/core/managers/BasicManager.h"
#include "foundation/Constants.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/mediators/ClickOnFishAnimationRevers.h"
#include "graphics/mediators/MediatorFishBlackHole.h"
#include "graphics/mediators/MediatorFishBomb.h"
#include "graphics/mediators/MediatorFishCross.h"
#include "graphics/mediators/MediatorFishCrossDiagonal.h"
#include "graphics/mediators/MediatorFishImplosion.h"
#include "graphics/mediators/MediatorFishLaser.h"
#include "graphics/mediators/MediatorFishRock.h"
#include "graphics/mediators/MediatorFishShot.h"
#include "graphics/mediators/MediatorBossTransform.h"
#include "graphics/mediators/MediatorSuperWeaponImplosion.h"
#include "graphics/mediators/MediatorSuperWeaponTransform.h"
#include "graphics/mediators/MediatorRelease4TimeBomb.h"

namespace morvi::graphics {

using engine::BasicManager;

InGameViewMediator::InGameViewMediator(engine::GameEngine& gameEngine, gstage::IGstageII& gStage,
                                       AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry)
    : m_gameEngine(gameEngine), m_gStage(gStage), m_animationFactory(animationFactory), m_prototypeFacotry(prototypeFacotry) {
    // Makes a mediator of type M for the manager with this id. The manager must exist, because the
    // mediator takes it by reference. The tables are read from the members and may still be null
    // at this point; _setFactories replaces them later.
    const auto make = [this]<class M>(std::int32_t id) -> std::unique_ptr<MediatorGraphicsManager> {
        engine::EntityManager* manager = m_gameEngine._getManagerEntity(id);
        return std::make_unique<M>(m_animationFactory, m_prototypeFacotry, m_gStage, *manager, m_gameEngine, m_views);
    };
    m_mediatorFishCross = make.operator()<MediatorFishCross>(BasicManager::ENTITY_MANAGER_FISH_CROSS);
    m_mediatorFishCrossDiagonal = make.operator()<MediatorFishCrossDiagonal>(BasicManager::ENTITY_MANAGER_FISH_CROSS_DIAGONAL);
    // The directed fish share the class of the cross fish; only the manager they listen to
    // differs.
    m_mediatorFishDirectly = make.operator()<MediatorFishCross>(BasicManager::ENTITY_MANAGER_FISH_DIRECTLY);
    m_mediatorFishShot = make.operator()<MediatorFishShot>(BasicManager::ENTITY_MANAGER_FISH_SHOT);
    m_mediatorFishRock = make.operator()<MediatorFishRock>(BasicManager::ENTITY_MANAGER_FISH_ROCK);
    m_mediatorFishBombCross = make.operator()<MediatorFishBomb>(BasicManager::ENTITY_MANAGER_FISH_BOMB_CROSS);
    m_mediatorFishBombCrossDiagonal =
        make.operator()<MediatorFishBomb>(BasicManager::ENTITY_MANAGER_FISH_BOMB_CROSS_DIAGONAL);
    m_mediatorFishLaserCross = make.operator()<MediatorFishLaser>(BasicManager::ENTITY_MANAGER_FISH_LASER_CROSS);
    m_mediatorFishLaserCrossDiagonal =
        make.operator()<MediatorFishLaser>(BasicManager::ENTITY_MANAGER_FISH_LASER_CROSS_DIAGONAL);
    m_mediatorFishImplosion = make.operator()<MediatorFishImplosion>(BasicManager::ENTITY_MANAGER_BIG_FISH_IMPLOSION);
    m_mediatorRelease4TimeBomb =
        make.operator()<MediatorRelease4TimeBomb>(BasicManager::ENTITY_MANAGER_RELEASE4_TIME_BOMB);
    m_mediatorFishBaclkHole = make.operator()<MediatorFishBlackHole>(BasicManager::ENTITY_MANAGER_BLACK_HOLE);
    // The order of the manager ids 0, 1, 2, 4, 5, 9, 6, 7, 8, 10, 3, 11, then
    // the super weapons' 15 and 16 and the boss's 17.
    m_mediators = {m_mediatorFishCross.get(),          m_mediatorFishCrossDiagonal.get(),
                   m_mediatorFishDirectly.get(),       m_mediatorFishRock.get(),
                   m_mediatorFishBombCross.get(),      m_mediatorFishImplosion.get(),
                   m_mediatorFishBombCrossDiagonal.get(), m_mediatorFishLaserCross.get(),
                   m_mediatorFishLaserCrossDiagonal.get(), m_mediatorRelease4TimeBomb.get(),
                   m_mediatorFishShot.get(),           m_mediatorFishBaclkHole.get()};
    // An engine without the weapons' managers (a bare rules engine) gets no mediators for them.
    const auto weapon = [this, &make]<class M>(std::unique_ptr<MediatorGraphicsManager>& slot, std::int32_t id) {
        // Asked before make runs, since make needs a manager to bind to. The same id is then
        // looked up through _getManagerEntity, so it has to be known to both lookups. When there
        // is no manager, the slot stays null and nothing is added to m_mediators, which therefore
        // holds no null entries for the loops below.
        if (!m_gameEngine._getManagerSuperWeapon(id)) return;
        slot = make.template operator()<M>(id);
        m_mediators.push_back(slot.get());
    };
    weapon.operator()<MediatorSuperWeaponTransform>(m_mediatorSuperWeaponTransform, BasicManager::SUPERWEAPON_TRANSFORM);
    weapon.operator()<MediatorSuperWeaponImplosion>(m_mediatorSuperWeaponImplosion, BasicManager::SUPERWEAPON_IMPLOSION);
    weapon.operator()<MediatorBossTransform>(m_mediatorBossTransform, BasicManager::BOSS_TRANSFORM);
}

// The tables are swapped for views made from now on; this call does not rebuild the views already
// on the stage. The pointers are stored and not owned, so both tables must outlive their use by
// the mediators.
void InGameViewMediator::_setFactories(AnimationFactory* animationFactory, engine::PrototypesFactory& prototypeFacotry) {
    m_animationFactory = animationFactory;
    m_prototypeFacotry = &prototypeFacotry;
    for (MediatorGraphicsManager* mediator : m_mediators) mediator->_setFactories(animationFactory, &prototypeFacotry);
}

// Reaches the weapon and boss mediators too, when they were made.
void InGameViewMediator::_showingStartAnimation(bool show) {
    for (MediatorGraphicsManager* mediator : m_mediators) mediator->_showingStartAnimation(show);
}

void InGameViewMediator::_showClickAnimation(std::int32_t xGrid, std::int32_t yGrid) {
    auto marker = std::make_unique<ClickOnFishAnimationRevers>();
    // Grid cell to pixels, set before the marker is played because its sprites are placed from the
    // start position in _init.
    marker->_setPosition(foundation::Constants::_getPixelX(xGrid), foundation::Constants::_getPixelY(yGrid));
    AnimationKeeper::_play(m_gStage, std::move(marker));
}

}  // namespace morvi::graphics
