/*
 * Takes an animation through its life: managers on construction, a check in _init, and a final
 * _remove that cannot be undone because nothing clears m_removed.
 */
#include "gstage/Animation.h"

#include "gstage/ManagersStatic.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

Animation::Animation() { ManagersStatic::_setManagers(this); }

void Animation::_systemInit(ButtonPlaceManager* button, LayerManager* layer, foundation::GTweenManager* tween,
                            PoolGSpriteGStage* sprite, SheetManager* sheet, TimeOutManager* timeOut,
                            AnimationManager* animationManager, GlobalEffectManager* globalEffectManager) {
    _m_button = button;
    _m_layer = layer;
    _m_tween = tween;
    _m_sprite = sprite;
    _m_sheet = sheet;
    _m_timeOut = timeOut;
    _m_animationManager = animationManager;
    _m_globalEffectManager = globalEffectManager;
}

void Animation::_init() {
    // Guards only against reuse after removal; a second _init on a live animation passes.
    if (m_removed) throw platform::IllegalOperationError("ALe Ale inicializujes z inicializovanu animaciu");
}

void Animation::_remove() {
    // All manager pointers are null from here on, so a subclass that needs them to return sprites
    // or sheets must do so before calling this base method.
    _systemInit(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (m_removed) throw platform::IllegalOperationError("the same animation cannot be removed twice");
    m_removed = true;
    _systemRemoveFromUpdate(true);
}

}  // namespace morvi::gstage
