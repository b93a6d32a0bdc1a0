/*
 * Hands out pooled rectangles and turns their mouse events into signals. _addRectangle wires a
 * button to o_onPress and o_onRelease, and the button's remove callback leads to
 * o_removeRectangle, which undoes the wiring before pooling it. A press stores its position, time
 * and user data in the manager, shared by all its rectangles, and a gated release is measured
 * against that latest press.
 */
#include "gstage/ButtonPlaceManager.h"

#include <cmath>

#include "gstage/GTexture.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"
#include "platform/render/Picture.h"

namespace morvi::gstage {

namespace {

// 30 x 30, cyan at 80 % opacity.
platform::Picture rectanglePicture() {
    platform::Picture p(30, 30);
    for (std::int32_t y = 0; y < p.height; ++y)
        for (std::int32_t x = 0; x < p.width; ++x) {
            std::uint8_t* px = p.at(x, y);
            px[0] = 0x00;
            px[1] = 0xFF;
            px[2] = 0xFF;
            // 0xCC is 204, and 204 / 255 = 0.8.
            px[3] = 0xCC;
        }
    return p;
}

}  // namespace

ButtonPlaceManager::ButtonPlaceManager(LayerManager& layerManager, foundation::IGlobalStage& stage,
                                       std::int32_t tapLayerIndex, platform::TextureRegistry& textures,
                                       const platform::Runtime& runtime)
    : m_stage(&stage), m_layerManager(&layerManager), m_tapLayerIndex(tapLayerIndex), m_runtime(runtime) {
    m_texture = GTexture::_getTextureById(textures, TEXTURE_ID);
    if (!m_texture) m_texture = GTexture::_createFromBitmap(textures, TEXTURE_ID, rectanglePicture(), 1);
    m_pool = std::make_unique<PoolGuiButton>(40, 10);
}

ButtonPlaceManager::~ButtonPlaceManager() = default;

GuiButton* ButtonPlaceManager::_addRectangle(UserData userdata, std::int32_t width, std::int32_t height,
                                             bool putbackLayer) {
    if (m_layerManager == nullptr) throw platform::IllegalOperationError("tap-area manager is disposed");
    GuiButton* button = m_pool->_getObject(m_texture, m_tapLayerIndex);
    // The callbacks hold this manager and the button by address, so the manager must outlive the
    // rectangles in use.
    button->_initButton(std::move(userdata), [this](GuiButton& b) { o_removeRectangle(b); });
    button->_setRectangleSize(width, height);
    button->alpha(DEBUG_MODE ? 1 : 0);
    // The connections are kept on the button so that o_removeRectangle can cut them; otherwise a
    // reused button would report each press more than once.
    button->m_downSlot = button->mouseDown().connect(
        [this, button](const platform::NodeMouseEvent& e) { o_onPress(*button, e); });
    button->m_upSlot = button->mouseUp().connect(
        [this, button](const platform::NodeMouseEvent& e) { o_onRelease(*button, e); });
    if (putbackLayer) m_layerManager->_addChildBack(*button);
    else m_layerManager->_addChild(*button);
    return button;
}

// Disconnects and detaches first, so the button enters the pool with no link to this manager's
// handlers or to a layer. It needs neither stage nor layer manager, so it still works after
// _dispose.
void ButtonPlaceManager::o_removeRectangle(GuiButton& button) {
    button.m_downSlot.disconnect();
    button.m_upSlot.disconnect();
    if (button.parent() != nullptr) button.parent()->removeChild(button);
    m_pool->_setObjectToPool(&button);
}

void ButtonPlaceManager::o_onPress(GuiButton& button, const platform::NodeMouseEvent& event) {
    if (m_stage == nullptr) return;
    m_pressX = m_stage->_mouseX();
    m_pressY = m_stage->_mouseY();
    m_pressTime = m_runtime.getTimer();
    // A press on a rectangle without user data leaves the previous press's data in place.
    if (button._userData.has()) m_pressedUserData = button._userData;
    // Copies: a listener may give the rectangle back, which clears it.
    const UserData data = button._userData;
    const bool ctrl = event.ctrlKey;
    // The button's own signal comes first and depends on _allowedDispatchClick; the shared one
    // below goes out either way. The button is not touched after the first dispatch.
    if (button._allowedDispatchClick() && button.m_signalMouseDown) button.m_signalMouseDown->dispatch(data, ctrl);
    SIGNAL_MOUSE_DOWN_BUTTONS.dispatch(data, ctrl);
}

void ButtonPlaceManager::o_onRelease(GuiButton& button, const platform::NodeMouseEvent& event) {
    if (m_stage == nullptr) return;
    if (button._enableExpiringDispatch) {
        const double dx = m_stage->_mouseX() - m_pressX, dy = m_stage->_mouseY() - m_pressY;
        const std::int32_t distance = platform::IntCast::toInt32(std::sqrt(dx * dx + dy * dy));
        // Near in space or in time is enough. Moving 3 by 4 pixels gives 5 and passes; 6 by 8
        // gives 10 and passes only within 100 ms, so after a press at 1000 a release at 1099
        // counts and one at 1100 does not.
        const bool near = distance < MAX_LENGTH || m_runtime.getTimer() < m_pressTime + 100;
        // Compares user data, not the buttons themselves, so a rectangle without data never passes
        // the gate.
        if (!near || !button._userData.has() || !(button._userData == m_pressedUserData)) return;
    }
    const UserData data = button._userData;
    const bool ctrl = event.ctrlKey;
    if (button._allowedDispatchClick() && button.m_signalMouseUp) button.m_signalMouseUp->dispatch(data, ctrl);
    SIGNAL_MOUSE_UP_BUTTONS.dispatch(data, ctrl);
}

// The null stage makes later presses and releases return early, and the null layer manager makes
// _addRectangle throw.
void ButtonPlaceManager::_dispose() {
    SIGNAL_MOUSE_DOWN_BUTTONS.removeAll();
    SIGNAL_MOUSE_UP_BUTTONS.removeAll();
    m_texture.reset();
    m_layerManager = nullptr;
    m_stage = nullptr;
}

}  // namespace morvi::gstage
