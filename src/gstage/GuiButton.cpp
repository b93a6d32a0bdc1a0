/*
 * Takes a pooled tap rectangle through its life: _initButton arms it, the signals appear on
 * demand, and _remove or _clean strips it for reuse.
 */
#include "gstage/GuiButton.h"

namespace morvi::gstage {

GuiButton::GuiButton() {
    mouseEnabled(true);
    mouseChildren(true);
}

GuiButton::~GuiButton() = default;

void GuiButton::_initButton(UserData userData, std::function<void(GuiButton&)> callBackRemove) {
    _userData = std::move(userData);
    m_callBackRemove = std::move(callBackRemove);
}

void GuiButton::_setRectangleSize(std::int32_t width, std::int32_t height) {
    const auto& t = _getGTexture();
    // Without a texture of positive size the scale stays as it was, which avoids a division by
    // zero; otherwise a width of 100 over a display width of 50 gives a scale of 2.
    if (!t || t->displayWidth() <= 0 || t->displayHeight() <= 0) return;
    scaleX(static_cast<double>(width) / t->displayWidth());
    scaleY(static_cast<double>(height) / t->displayHeight());
}

// The reference is valid until o_dropSignals destroys the signal, so it must not be kept past
// _remove or _clean.
GuiButton::ButtonSignal& GuiButton::_signalMouseDown() {
    if (!m_signalMouseDown) m_signalMouseDown = std::make_unique<ButtonSignal>();
    m_allowedDispatchClick = true;
    return *m_signalMouseDown;
}

GuiButton::ButtonSignal& GuiButton::_signalMouseUp() {
    if (!m_signalMouseUp) m_signalMouseUp = std::make_unique<ButtonSignal>();
    m_allowedDispatchClick = true;
    return *m_signalMouseUp;
}

void GuiButton::o_dropSignals() {
    m_signalMouseDown.reset();
    m_signalMouseUp.reset();
    m_allowedDispatchClick = false;
    _userData = UserData{};
    m_callBackRemove = nullptr;
}

void GuiButton::_remove() {
    // Taken out first: the pool's reset inside it clears the slot.
    std::function<void(GuiButton&)> callBack = std::move(m_callBackRemove);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a nested
    // _remove then finds no callback.
    m_callBackRemove = nullptr;
    if (callBack) callBack(*this);
    o_dropSignals();
}

void GuiButton::_clean() {
    o_dropSignals();
    GSpriteGstage::_clean();
    mouseEnabled(true);
    mouseChildren(true);
}

}  // namespace morvi::gstage
