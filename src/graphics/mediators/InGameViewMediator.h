#pragma once
// The view side of the game screen: one view mediator per manager of the
// engine, for the whole run. It hands a new skin's tables to all of them,
// switches the entrance of new views off while an undo rebuilds the grid,
// and marks the cell of an undone tap.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/IInGameViewMediator.h"
#include "engine/core/GameEngine.h"
#include "graphics/mediators/MediatorGraphicsManager.h"
#include "graphics/mediators/ViewKeeper.h"
#include "gstage/IGstageII.h"

namespace morvi::graphics {

class InGameViewMediator : public engine::IInGameViewMediator {
public:
    // The tables may still be unset (none): the skin step of start-up
    // hands the first real ones over before a level is played.
    InGameViewMediator(engine::GameEngine& gameEngine, gstage::IGstageII& gStage, AnimationFactory* animationFactory,
                       engine::PrototypesFactory* prototypeFacotry);

    void _setFactories(AnimationFactory* animationFactory, engine::PrototypesFactory& prototypeFacotry) override;
    void _showingStartAnimation(bool show) override;
    void _showClickAnimation(std::int32_t xGrid, std::int32_t yGrid) override;

    const std::vector<MediatorGraphicsManager*>& _getMediators() const { return m_mediators; }
    ViewKeeper& _getViews() { return m_views; }

private:
    engine::GameEngine& m_gameEngine;
    gstage::IGstageII& m_gStage;
    AnimationFactory* m_animationFactory;
    engine::PrototypesFactory* m_prototypeFacotry;
    // Declared before the mediators, which hand their views to it.
    ViewKeeper m_views;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishCross;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishCrossDiagonal;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishDirectly;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishShot;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishRock;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishBombCross;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishBombCrossDiagonal;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishLaserCross;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishLaserCrossDiagonal;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishImplosion;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorRelease4TimeBomb;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorFishBaclkHole;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorSuperWeaponTransform;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorSuperWeaponImplosion;
    std::unique_ptr<MediatorGraphicsManager> m_mediatorBossTransform;
    std::vector<MediatorGraphicsManager*> m_mediators;
};

}  // namespace morvi::graphics
