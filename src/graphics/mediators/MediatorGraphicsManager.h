#pragma once
// Base of the view mediators: follows the signals of one manager of the
// engine and turns them into views, effects and sounds on the in-game
// stage. Every hook does nothing here but the destroy, which shows the
// skin's explosion and its sound when the engine asks for it.

#include <cstdint>

#include "engine/core/GameEngine.h"
#include "engine/core/factory/PrototypesFactory.h"
#include "engine/core/managers/EntityManager.h"
#include "graphics/mediators/ViewKeeper.h"
#include "graphics/skins/AnimationFactory.h"
#include "gstage/IGstageII.h"

namespace morvi::graphics {

class MediatorGraphicsManager {
public:
    MediatorGraphicsManager(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry,
                            gstage::IGstageII& gStage, engine::EntityManager& entityManager,
                            engine::GameEngine& gameEngine, ViewKeeper& views);
    virtual ~MediatorGraphicsManager() = default;
    MediatorGraphicsManager(const MediatorGraphicsManager&) = delete;
    MediatorGraphicsManager& operator=(const MediatorGraphicsManager&) = delete;

    void _setFactories(AnimationFactory* animationFactory, engine::PrototypesFactory* prototypeFacotry);
    void _showingStartAnimation(bool show) { m_show = show; }

protected:
    virtual void o_engineClickOn(const engine::SettingsPtr& /*record*/) {}
    virtual void o_entityDestroyInEngine(const engine::SettingsPtr& record, bool addToCombo, bool overrideGraphics);
    virtual void o_entityCreated(const engine::SettingsPtr& /*record*/) {}
    virtual void o_entityRemove(const engine::SettingsPtr& /*record*/) {}
    virtual void o_entityChangeStatus(const engine::SettingsPtr& /*record*/) {}
    virtual void o_entityChangePostion(const engine::SettingsPtr& /*record*/) {}

    // --- What the piece mediators share ---
    // The record's view from the kind table, on the stage at its cell's
    // centre with its settings read; null (reported) when the table has none.
    AbstractInteractive* o_makeView(const engine::SettingsPtr& record);
    // The press of the view goes to the engine as a tap on its record.
    void o_listenPress(AbstractInteractive& view);
    // Off the stage and no longer heard.
    void o_takeViewOff(const engine::SettingsPtr& record);
    // The view re-reads its record.
    static void o_refreshView(const engine::SettingsPtr& record);
    // Lives above 0 (a record without lives has none).
    static bool o_hasLives(const engine::SettingsPtr& record);
    // A placed effect at the cell's pixel centre, on the stage.
    void o_playAt(std::unique_ptr<gstage::Animation> effect, double x, double y);
    static double o_pixelX(const engine::SettingsPtr& record);
    static double o_pixelY(const engine::SettingsPtr& record);

    engine::EntityManager& m_entityManager;
    engine::GameEngine& m_gameEngine;
    gstage::IGstageII& m_gStage;
    engine::PrototypesFactory* m_prototypeFacotry;
    AnimationFactory* m_animationFactory;
    ViewKeeper& m_views;
    bool m_show = true;
};

}  // namespace morvi::graphics
