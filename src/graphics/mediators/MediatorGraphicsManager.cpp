/*
 * Links the records of one engine manager to their views on the stage. The constructor subscribes
 * to the manager's signals, and each signal runs a virtual handler that derived classes build from
 * the helpers here: make a view, listen for its press, refresh it, take it off. A press travels
 * the other way, from the view to the engine, and an accepted one returns as
 * SIGNAL_CLICK_ON_ENTITY. The record's _interactive pointer is the shared link: it is set when a
 * view is made and cleared when it goes.
 */
#include "graphics/mediators/MediatorGraphicsManager.h"


#include "engine/core/vo/FishLifesVO.h"
#include "foundation/Constants.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/IAnimationWithPosition.h"
#include "platform/debug/debugLog.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

using foundation::Constants;

MediatorGraphicsManager::MediatorGraphicsManager(AnimationFactory* animationFactory,
                                                 engine::PrototypesFactory* prototypeFacotry,
                                                 gstage::IGstageII& gStage, engine::EntityManager& entityManager,
                                                 engine::GameEngine& gameEngine, ViewKeeper& views)
    : m_entityManager(entityManager),
      m_gameEngine(gameEngine),
      m_gStage(gStage),
      m_prototypeFacotry(prototypeFacotry),
      m_animationFactory(animationFactory),
      m_views(views) {
    // The lambdas hold this, so the mediator must live as long as the manager can send signals.
    // Overrides are reached because the handlers run after construction.
    entityManager.SIGNAL_ENTITY_CREATED.add([this](const engine::SettingsPtr& r) { o_entityCreated(r); });
    entityManager.SIGNAL_ENTITY_REMOVED.add([this](const engine::SettingsPtr& r) { o_entityRemove(r); });
    entityManager.SIGNAL_ENTITY_CHANGED_POSITION.add([this](const engine::SettingsPtr& r) { o_entityChangePostion(r); });
    entityManager.SIGNAL_ENTITY_CHANGED_STATUS.add([this](const engine::SettingsPtr& r) { o_entityChangeStatus(r); });
    entityManager.SIGNAL_ENTITY_DESTROY_IN_ENGINE.add(
        [this](const engine::SettingsPtr& r, bool combo, bool graphics) { o_entityDestroyInEngine(r, combo, graphics); });
    entityManager.SIGNAL_CLICK_ON_ENTITY.add([this](const engine::SettingsPtr& r) { o_engineClickOn(r); });
}

void MediatorGraphicsManager::_setFactories(AnimationFactory* animationFactory,
                                            engine::PrototypesFactory* prototypeFacotry) {
    m_animationFactory = animationFactory;
    m_prototypeFacotry = prototypeFacotry;
}

double MediatorGraphicsManager::o_pixelX(const engine::SettingsPtr& record) { return Constants::_getPixelX(record->_xGrid); }
double MediatorGraphicsManager::o_pixelY(const engine::SettingsPtr& record) { return Constants::_getPixelY(record->_yGrid); }

void MediatorGraphicsManager::o_playAt(std::unique_ptr<gstage::Animation> effect, double x, double y) {
    if (!effect) return;
    // Placed before it is played; an effect without a position interface is played as it is.
    if (auto* placed = dynamic_cast<IAnimationWithPosition*>(effect.get())) placed->_setPosition(x, y);
    AnimationKeeper::_play(m_gStage, std::move(effect));
}

void MediatorGraphicsManager::o_entityDestroyInEngine(const engine::SettingsPtr& record, bool /*addToCombo*/,
                                                      bool overrideGraphics) {
    // Without a table neither the explosion nor its sound is played.
    if (!overrideGraphics || !m_animationFactory) return;
    o_playAt(m_animationFactory->_getAnimation(AnimationFactory::FISH_EXPLOSION), o_pixelX(record), o_pixelY(record));
    soundEngine::SoundModel::_playSoundFromFactoryID(3);
}

// Returns null, with a log line, when no table is set or the skin has no view for the record;
// callers must check before using the result.
AbstractInteractive* MediatorGraphicsManager::o_makeView(const engine::SettingsPtr& record) {
    std::shared_ptr<engine::IInteractive> interactive =
        m_prototypeFacotry ? m_prototypeFacotry->_getInteractivesBySettings(record) : nullptr;
    AbstractInteractive* view = interactive ? interactive->_getGraphics() : nullptr;
    if (!view) {
        platform::debugLog("skins", "no view for a piece of kind %d in this skin", record->_id);
        return nullptr;
    }
    // This link does not own the view. The keeper does: its pointer shares ownership with the
    // interactive but points at the view.
    record->_interactive = interactive.get();
    m_views._keep(std::shared_ptr<AbstractInteractive>(interactive, view));
    m_gStage._addAmimation(view);
    // Fractions of a pixel are dropped.
    view->_setNewPosition(static_cast<std::int32_t>(o_pixelX(record)), static_cast<std::int32_t>(o_pixelY(record)));
    view->_initSettings();
    return view;
}

void MediatorGraphicsManager::o_listenPress(AbstractInteractive& view) {
    engine::IInteractive::ClickSignal* press = view._signalDownClick();
    if (!press) return;
    press->add([this](engine::IInteractive* pressed, bool) {
        // A view without a record ignores the press.
        if (const engine::SettingsPtr record = pressed->_getSettings()) m_gameEngine._clickOnEntity(record);
    });
}

// Does nothing for a record without a view, so a second call is harmless.
void MediatorGraphicsManager::o_takeViewOff(const engine::SettingsPtr& record) {
    engine::IInteractive* interactive = record->_interactive;
    if (!interactive) return;
    AbstractInteractive* view = interactive->_getGraphics();
    record->_interactive = nullptr;
    // A view that has already left the stage is not removed again, but its press listeners are
    // still dropped.
    if (!view->removed()) m_gStage._removeAmimation(view);
    if (engine::IInteractive::ClickSignal* press = view->_signalDownClick()) press->removeAll();
}

void MediatorGraphicsManager::o_refreshView(const engine::SettingsPtr& record) {
    if (record->_interactive) record->_interactive->_getGraphics()->_updateSettings();
}

// False as well for records that carry no lives at all.
bool MediatorGraphicsManager::o_hasLives(const engine::SettingsPtr& record) {
    const auto* fish = dynamic_cast<const engine::FishLifesVO*>(record.get());
    return fish && fish->_lifes > 0;
}

}  // namespace morvi::graphics
