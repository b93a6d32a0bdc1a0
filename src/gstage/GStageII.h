#pragma once
// The in-game stage: a root node with the six depth layers, the one camera
// through which the renderer draws the whole scene, the tap areas and the
// per-frame update of the level's animations, sprite sheets, stage tweens
// and frame timeouts. Built once, when the renderer is up; it lives for the
// whole run, and the renderer must outlive it.
//
// A node at stage point (sx, sy) is drawn at ((sx + x) z, (sy + y) z) from
// the viewport's top-left corner, z being the zoom.

#include <cstdint>
#include <memory>

#include "foundation/IGlobalStage.h"
#include "gstage/AnimationManager.h"
#include "gstage/ButtonPlaceManager.h"
#include "gstage/GlobalEffectManager.h"
#include "gstage/IGstageII.h"
#include "gstage/IGstagePlexo2D.h"
#include "gstage/LayerManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Node.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class GStageII : public IGstageII, public IGstagePlexo2D {
public:
    // The textures and the runtime serve the tap areas (their shared
    // texture, the time of a press).
    GStageII(std::unique_ptr<LayerManager> layerManager, std::int32_t tapLayerIndex, std::int32_t widthGstage,
             std::int32_t heightGstage, foundation::IGlobalStage& stage, platform::TextureRegistry& textures,
             const platform::Runtime& runtime);
    ~GStageII() override;
    GStageII(const GStageII&) = delete;
    GStageII& operator=(const GStageII&) = delete;

    std::int32_t _widthGstage() const override { return m_width; }
    std::int32_t _heightGstage() const override { return m_height; }
    void _widthGstage(std::int32_t value) override { m_width = value; }
    void _heightGstage(std::int32_t value) override { m_height = value; }
    std::int32_t mouseX() const override;
    std::int32_t mouseY() const override;
    void x(std::int32_t value) override;
    std::int32_t x() const override { return m_currentX; }
    std::int32_t y() const override { return m_currentY; }
    void y(std::int32_t value) override;
    void _setPosition(std::int32_t x, std::int32_t y) override;
    platform::Signal<const UserData&>& _signalClickOnStage() override { return SIGNAL_CLICK_ON_STAGE; }
    void _addAmimation(Animation* animation) override;
    void _removeAmimation(Animation* animation) override;
    void _addGraphics(ILayerNode& node) override;
    void _removeGraphics(ILayerNode& node) override;
    // Only the zoom: the camera keeps its place until x, y or _setPosition is written.
    void _zoom(double zoom) override;
    // Nothing while paused.
    void _update() override;

    platform::Node& _rootNode() override { return m_root; }
    platform::Camera& _getCameraController() override { return m_camera; }

    // The whole update stops; the renderer still draws.
    void _setPause(bool pause) { m_paused = pause; }
    // Hidden: paused and the camera off. Shown: running and the camera on,
    // even when it was paused before it was hidden.
    void _visible(bool visible);
    // The stage is never disposed.
    void _dispose() override {}

    platform::Signal<const UserData&> SIGNAL_CLICK_ON_STAGE;

private:
    void o_placeCameraX();
    void o_placeCameraY();

    std::unique_ptr<LayerManager> m_layerManager;
    std::int32_t m_tapLayerIndex;
    std::int32_t m_width;
    std::int32_t m_height;
    foundation::IGlobalStage& m_stage;
    platform::Node m_root{"gStageNode"};
    platform::Camera m_camera{"gStageCamera"};
    std::unique_ptr<ButtonPlaceManager> m_buttonPlaceManager;
    std::unique_ptr<GlobalEffectManager> m_globalEffectManager;
    std::unique_ptr<AnimationManager> m_animationManager;
    std::int32_t m_currentX = 0;
    std::int32_t m_currentY = 0;
    bool m_paused = false;
};

}  // namespace morvi::gstage
