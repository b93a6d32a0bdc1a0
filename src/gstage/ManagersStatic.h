#pragma once
// The eight managers of the in-game stage built last, which every animation
// gets the moment it is built. The stage's animation manager fills it and
// empties it again when it goes.

namespace morvi::foundation {
class GTweenManager;
}

namespace morvi::gstage {

class Animation;
class AnimationManager;
class ButtonPlaceManager;
class GlobalEffectManager;
class LayerManager;
class PoolGSpriteGStage;
class SheetManager;
class TimeOutManager;

class ManagersStatic {
public:
    ManagersStatic() = delete;

    static void _init(ButtonPlaceManager* button, LayerManager* layer, foundation::GTweenManager* tween,
                      PoolGSpriteGStage* sprite, SheetManager* sheet, TimeOutManager* timeOut,
                      AnimationManager* animationManager, GlobalEffectManager* globalEffectManager);
    // Hands the managers to the animation's _systemInit, in the order above.
    static void _setManagers(Animation* animation);
    // Forgets the managers when they are these animation manager's.
    static void _release(const AnimationManager* animationManager);

private:
    static inline ButtonPlaceManager* s_button = nullptr;
    static inline LayerManager* s_layer = nullptr;
    static inline foundation::GTweenManager* s_tween = nullptr;
    static inline PoolGSpriteGStage* s_sprite = nullptr;
    static inline SheetManager* s_sheet = nullptr;
    static inline TimeOutManager* s_timeOut = nullptr;
    static inline AnimationManager* s_animationManager = nullptr;
    static inline GlobalEffectManager* s_globalEffectManager = nullptr;
};

}  // namespace morvi::gstage
