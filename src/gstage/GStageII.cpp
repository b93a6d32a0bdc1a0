/*
 * Moves the stage by moving the camera: a position write recomputes the camera node from half the
 * stage size, the zoom and the offset, while the root node stays where it is. The same offset goes
 * to the animation manager and is subtracted from the global mouse position. Taps arrive through
 * the button manager and leave by SIGNAL_CLICK_ON_STAGE.
 */
#include "gstage/GStageII.h"

namespace morvi::gstage {

GStageII::GStageII(std::unique_ptr<LayerManager> layerManager, std::int32_t tapLayerIndex, std::int32_t widthGstage,
                   std::int32_t heightGstage, foundation::IGlobalStage& stage, platform::TextureRegistry& textures,
                   const platform::Runtime& runtime)
    : m_layerManager(std::move(layerManager)),
      m_tapLayerIndex(tapLayerIndex),
      m_width(widthGstage),
      m_height(heightGstage),
      m_stage(stage) {
    m_root.mouseEnabled(false);
    m_root.cameraGroup(1);
    m_camera.mask(1);
    m_layerManager->_init(m_root);
    m_buttonPlaceManager =
        std::make_unique<ButtonPlaceManager>(*m_layerManager, m_stage, m_tapLayerIndex, textures, runtime);
    m_buttonPlaceManager->SIGNAL_MOUSE_UP_BUTTONS.add(
        [this](const UserData& userData, bool) { SIGNAL_CLICK_ON_STAGE.dispatch(userData); });
    m_globalEffectManager = std::make_unique<GlobalEffectManager>(&m_camera);
    // Keeps plain pointers to the other managers, so it is built after them.
    m_animationManager = std::make_unique<AnimationManager>(m_buttonPlaceManager.get(), m_layerManager.get(),
                                                            m_globalEffectManager.get());
    // Both setters use m_animationManager, so they can run only once it exists. They also give the
    // camera its first place.
    x(0);
    y(0);
}

// Animations and sheets go before the tap areas and layers they point at.
GStageII::~GStageII() {
    // The layer manager is declared first among the members, so it is destroyed last, after the
    // root and the camera.
    m_animationManager.reset();
    m_globalEffectManager.reset();
    m_buttonPlaceManager.reset();
}

std::int32_t GStageII::mouseX() const { return m_stage._mouseX() - m_currentX; }

std::int32_t GStageII::mouseY() const { return m_stage._mouseY() - m_currentY; }

// Puts the camera on the stage point that belongs in the middle of the viewport. With width 800,
// zoom 2 and x -100 that is 200 + 100 = 300, which is drawn at (300 - 100) * 2 = 400, half the
// width.
void GStageII::o_placeCameraX() { m_camera.node().x(m_width / 2.0 / m_camera.zoom() - m_currentX); }

void GStageII::o_placeCameraY() { m_camera.node().y(m_height / 2.0 / m_camera.zoom() - m_currentY); }

void GStageII::x(std::int32_t value) {
    m_currentX = value;
    m_animationManager->_setCameraOffset(m_currentX, m_currentY);
    o_placeCameraX();
}

void GStageII::y(std::int32_t value) {
    m_currentY = value;
    m_animationManager->_setCameraOffset(m_currentX, m_currentY);
    o_placeCameraY();
}

// Stores both values before passing them on, so the animation manager gets one complete offset; x
// followed by y would hand it a mixed pair in between.
void GStageII::_setPosition(std::int32_t x, std::int32_t y) {
    m_currentX = x;
    m_currentY = y;
    o_placeCameraX();
    o_placeCameraY();
    m_animationManager->_setCameraOffset(m_currentX, m_currentY);
}

void GStageII::_addAmimation(Animation* animation) { m_animationManager->_addAnimation(animation); }

void GStageII::_removeAmimation(Animation* animation) { m_animationManager->_removeAnimation(animation); }

void GStageII::_addGraphics(ILayerNode& node) { m_layerManager->_addChild(node); }

void GStageII::_removeGraphics(ILayerNode& node) { m_layerManager->_removeChild(node); }

// With width 800 and x 0, going from zoom 1 to 2 leaves the camera at 400; the next write of x
// moves it to 200.
void GStageII::_zoom(double zoom) { m_camera.zoom(zoom); }

void GStageII::_update() {
    if (m_paused) return;
    m_animationManager->_update();
}

void GStageII::_visible(bool visible) {
    m_paused = !visible;
    m_camera.active(visible);
}

}  // namespace morvi::gstage
