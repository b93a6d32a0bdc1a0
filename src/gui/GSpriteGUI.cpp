/*
 * Keeps the placing data of a GUI sprite and reports changes to whoever placed it. Each setter
 * stores its value before calling o_sort, so the callback reads the new state; without a callback
 * the value is just stored. _init2 and _clean write the fields directly, so setting up or
 * resetting a pooled sprite does not start a placing for each field.
 */
#include "gui/GSpriteGUI.h"

namespace morvi::gui {

GSpriteGUI::GSpriteGUI(std::int32_t layerId, std::int32_t depth) : m_layerId(layerId), m_depthAbsolute(depth) {}

GSpriteGUI::~GSpriteGUI() = default;

void GSpriteGUI::_init2(std::int32_t layerId, std::shared_ptr<platform::Texture> texture, std::int32_t depth) {
    m_depthAbsolute = depth;
    m_layerId = layerId;
    _setTexture(std::move(texture));
}

void GSpriteGUI::_setLayerId(std::int32_t id) {
    m_layerId = id;
    o_sort();
}

void GSpriteGUI::_setDepthAbsolute(std::int32_t depth) {
    m_depthAbsolute = depth;
    o_sort();
}

void GSpriteGUI::_isTop(bool value) {
    m_isTop = value;
    o_sort();
}

void GSpriteGUI::o_sort() {
    if (!_callBackLayerManagerSort) return;
    // Placing writes the callback again; call a copy so the one running
    // is not replaced under itself.
    const SortCallback sort = _callBackLayerManagerSort;
    sort(this);
}

void GSpriteGUI::_clean() {
    _callBackLayerManagerSort = nullptr;
    m_isTop = true;
    m_depthAbsolute = 0;
    _depthRelative = 0;
    m_layerId = 0;
    GSpriteGstage::_clean();
}

}  // namespace morvi::gui
