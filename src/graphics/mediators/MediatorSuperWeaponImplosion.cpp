/*
 * Shows the implosion by listening to the engine manager it was built with. The constructor
 * subscribes to that manager's signal, which brings the target cell and the records drawn in; each
 * record then gets a light that starts at its own cell and heads for the target. The smoke burst
 * is separate and follows the engine's destroy of each record.
 */
#include "graphics/mediators/MediatorSuperWeaponImplosion.h"

#include <memory>

#include "foundation/Constants.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/TweenImplosionParticle.h"
#include "graphics/ingame/AnimationExplosion.h"
#include "graphics/ingame/SmokeCircleBoom.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

using foundation::Constants;

MediatorSuperWeaponImplosion::MediatorSuperWeaponImplosion(AnimationFactory* animationFactory,
                                                           engine::PrototypesFactory* prototypeFacotry,
                                                           gstage::IGstageII& gStage, engine::EntityManager& entityManager,
                                                           engine::GameEngine& gameEngine, ViewKeeper& views)
    : MediatorBoostManager(animationFactory, prototypeFacotry, gStage, entityManager, gameEngine, views),
      m_boostImplosion(dynamic_cast<engine::SuperWeaponImplosion*>(&entityManager)) {
    // The cast gives null when the manager is of another type; nothing is subscribed then and no
    // lights appear. The lambda captures this, so the mediator has to exist whenever the signal
    // fires.
    if (m_boostImplosion)
        m_boostImplosion->SIGNAL_ANIMATION_CREATE_IMPLOSION.add(
            [this](std::int32_t x, std::int32_t y, const std::vector<engine::SettingsPtr>& records) {
                o_createImplosionAnimation(x, y, records);
            });
}

void MediatorSuperWeaponImplosion::o_entityDestroyInEngine(const engine::SettingsPtr& record, bool, bool) {
    o_playAt(std::make_unique<SmokeCircleBoom>(3, 1, 5, 1, 80, 1, 1, 1, 1, 60, 2), o_pixelX(record), o_pixelY(record));
    o_playAt(std::make_unique<AnimationExplosion>(), o_pixelX(record), o_pixelY(record));
}

void MediatorSuperWeaponImplosion::o_createImplosionAnimation(std::int32_t xGrid, std::int32_t yGrid,
                                                              const std::vector<engine::SettingsPtr>& records) {
    // Played once per implosion, before the loop, so it sounds even for an empty list.
    soundEngine::SoundModel::_playSoundFromFactoryID(28);
    const double goalX = Constants::_getPixelX(xGrid);
    const double goalY = Constants::_getPixelY(yGrid);
    for (const engine::SettingsPtr& record : records) {
        // A null record costs only its own light; the others still fly.
        if (!record) continue;
        auto light = std::make_unique<TweenImplosionParticle>();
        // Start and goal are set before the play call, because the move leaves light empty.
        light->_setPosition(o_pixelX(record), o_pixelY(record));
        light->_setGoalPosition(goalX, goalY);
        AnimationKeeper::_play(m_gStage, std::move(light));
    }
}

}  // namespace morvi::graphics
