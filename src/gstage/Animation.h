#pragma once
// The base of every frame-driven picture of a level. The stage's managers are
// injected when it is built (those of the stage built last; none before a
// stage exists); _init runs once when it is added to the animation manager,
// _update once per stage update, _remove once. Removal only flags it: it
// leaves the update at the next walk.
//
// An animation is used once. It is not owned by the manager; an owner that
// destroys it while it is still linked takes it out of the update at once.

#include "foundation/GTweenManager.h"
#include "gstage/List.h"

namespace morvi::gstage {

class AnimationManager;
class ButtonPlaceManager;
class GlobalEffectManager;
class LayerManager;
class PoolGSpriteGStage;
class SheetManager;
class TimeOutManager;

class Animation : public List {
public:
    Animation();

    void _systemInit(ButtonPlaceManager* button, LayerManager* layer, foundation::GTweenManager* tween,
                     PoolGSpriteGStage* sprite, SheetManager* sheet, TimeOutManager* timeOut,
                     AnimationManager* animationManager, GlobalEffectManager* globalEffectManager);

    // Base: raises IllegalOperationError once the animation was removed.
    // Subclasses take their sprites, sheets and tap areas here.
    virtual void _init();
    // Base: drops the managers and flags the animation out of the update;
    // a second call raises IllegalOperationError. Subclasses give back what
    // they took first, then call the base.
    virtual void _remove();

    bool removed() const { return m_removed; }

protected:
    ButtonPlaceManager* _m_button = nullptr;
    LayerManager* _m_layer = nullptr;
    foundation::GTweenManager* _m_tween = nullptr;
    PoolGSpriteGStage* _m_sprite = nullptr;
    SheetManager* _m_sheet = nullptr;
    TimeOutManager* _m_timeOut = nullptr;
    AnimationManager* _m_animationManager = nullptr;
    GlobalEffectManager* _m_globalEffectManager = nullptr;

private:
    bool m_removed = false;
};

}  // namespace morvi::gstage
