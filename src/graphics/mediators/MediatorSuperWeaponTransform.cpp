/*
 * Connects the transform weapon's signals to the shared effects in TransformEffects. The landing
 * hook starts the burst with its sound, the chain signal subscribed in the constructor draws one
 * bolt per call, and the status hook refreshes the changed piece.
 */
#include "graphics/mediators/MediatorSuperWeaponTransform.h"

#include "graphics/mediators/TransformEffects.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

MediatorSuperWeaponTransform::MediatorSuperWeaponTransform(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry, gstage::IGstageII& gStage,
       engine::EntityManager& entityManager, engine::GameEngine& gameEngine, ViewKeeper& views)
    : MediatorBoostManager(animationFactory, prototypeFacotry, gStage, entityManager, gameEngine, views),
      m_boostTransform(dynamic_cast<engine::SuperWeaponTransformDefault*>(&entityManager)) {
    // With a manager of another type the cast gives null and no bolts are drawn. The whole cell
    // indices widen to double for o_animateChain and are cast back in _chainLink, which loses
    // nothing for 32-bit values.
    if (m_boostTransform)
        m_boostTransform->SIGNAL_ANIMATE_CHAIN.add([this](std::int32_t sx, std::int32_t sy, std::int32_t gx, std::int32_t gy) {
            o_animateChain(sx, sy, gx, gy);
        });
}

void MediatorSuperWeaponTransform::o_createSuperWeapon(std::int32_t xGrid, std::int32_t yGrid) {
    TransformEffects::_startBurst(m_gStage, xGrid, yGrid);
    soundEngine::SoundModel::_playSoundFromFactoryID(8);
}

void MediatorSuperWeaponTransform::o_entityChangeStatus(const engine::SettingsPtr& record) {
    o_refreshView(record);
    // The sound is kept for records that still have lives; the refresh above happens either way.
    if (o_hasLives(record)) soundEngine::SoundModel::_playSoundFromFactoryID(4);
}

void MediatorSuperWeaponTransform::o_animateChain(double startX, double startY, double goalX, double goalY) {
    TransformEffects::_chainLink(m_gStage, startX, startY, goalX, goalY);
}

}  // namespace morvi::graphics
