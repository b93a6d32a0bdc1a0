/*
 * Holds one shared set of manager pointers and passes it to animations. _init replaces the whole
 * set, _setManagers hands out whatever is current, and _release empties it.
 */
#include "gstage/ManagersStatic.h"

#include "gstage/Animation.h"

namespace morvi::gstage {

void ManagersStatic::_init(ButtonPlaceManager* button, LayerManager* layer, foundation::GTweenManager* tween,
                           PoolGSpriteGStage* sprite, SheetManager* sheet, TimeOutManager* timeOut,
                           AnimationManager* animationManager, GlobalEffectManager* globalEffectManager) {
    s_button = button;
    s_layer = layer;
    s_tween = tween;
    s_sprite = sprite;
    s_sheet = sheet;
    s_timeOut = timeOut;
    s_animationManager = animationManager;
    s_globalEffectManager = globalEffectManager;
}

// The animation must not be null; after a release it is given null managers.
void ManagersStatic::_setManagers(Animation* animation) {
    animation->_systemInit(s_button, s_layer, s_tween, s_sprite, s_sheet, s_timeOut, s_animationManager,
                           s_globalEffectManager);
}

void ManagersStatic::_release(const AnimationManager* animationManager) {
    // The animation manager identifies the set, so a late release from an earlier owner leaves a
    // newer set in place.
    if (s_animationManager != animationManager) return;
    _init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace morvi::gstage
