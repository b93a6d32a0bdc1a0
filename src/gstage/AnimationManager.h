#pragma once
// The per-frame update of the in-game stage: the running animations, newest
// first, then the stage's sprite sheets, tweens and frame timeouts. It owns
// the stage's sprite pool, tween manager, sheet manager and timeout manager
// and hands them, with the tap-area, layer and camera-effect managers and
// itself, to every animation built from then on.

#include <vector>

#include "foundation/GTweenManager.h"
#include "gstage/Animation.h"
#include "gstage/IAnimationManager.h"
#include "gstage/ITweenCameraOffset.h"
#include "gstage/LinkedList.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gstage/SheetManager.h"
#include "gstage/TimeOutManager.h"

namespace morvi::gstage {

class ButtonPlaceManager;
class GlobalEffectManager;
class LayerManager;

class AnimationManager : public LinkedList, public IAnimationManager {
public:
    AnimationManager(ButtonPlaceManager* button, LayerManager* layer, GlobalEffectManager* globalEffectManager);
    // Animations built later get no managers.
    ~AnimationManager() override;

    // Its _init runs at once; its first update comes with the next update.
    void _addAnimation(Animation* animation) override;
    // Its _remove; it leaves at the next walk over it.
    void _removeAnimation(Animation* animation) override;
    void _update() override;

    // Keeps the offset and hands it to each listener in order.
    void _setCameraOffset(double x, double y);
    void _registerTweenCameraOffset(ITweenCameraOffset* listener);
    // The last listener takes its place; nothing when it is not registered.
    void _unregisterTweenCameraOffset(ITweenCameraOffset* listener);
    double _cameraOffsetX() const { return m_cameraOffsetX; }
    double _cameraOffsetY() const { return m_cameraOffsetY; }
    const std::vector<ITweenCameraOffset*>& cameraOffsetListeners() const { return m_cameraOffsetListeners; }

private:
    ButtonPlaceManager* m_button;
    LayerManager* m_layer;
    GlobalEffectManager* m_globalEffectManager;
    PoolGSpriteGStage m_sprite{100, 20};
    foundation::GTweenManager m_tween;
    SheetManager m_sheet{&m_sprite};
    TimeOutManager m_timeOut{20, -1};
    double m_cameraOffsetX = 0;
    double m_cameraOffsetY = 0;
    std::vector<ITweenCameraOffset*> m_cameraOffsetListeners;
};

}  // namespace morvi::gstage
