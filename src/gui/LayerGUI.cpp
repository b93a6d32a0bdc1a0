#include "gui/LayerGUI.h"

namespace morvi::gui {

namespace {

// Whatever else was put into a layer's node by hand counts as depth 0.
std::int32_t relativeDepthOf(const platform::Node* node) {
    const auto* sprite = dynamic_cast<const GSpriteGUI*>(node);
    return sprite ? sprite->_depthRelative : 0;
}

}  // namespace

LayerGUI::LayerGUI(std::int32_t layerDepthStart, std::int32_t layerDepthEnd, std::int32_t layerID,
                   GSpriteGUI::SortCallback callBackRefreshLayer)
    : _layerDepthStart(layerDepthStart),
      _layerDepthEnd(layerDepthEnd),
      _layerID(layerID),
      _callBackRefreshLayer(std::move(callBackRefreshLayer)),
      m_node("guiLayer" + std::to_string(layerID)) {
    _setClickAble(true);
}

void LayerGUI::_addChild(GSpriteGUI* sprite) {
    sprite->_callBackLayerManagerSort = _callBackRefreshLayer;
    m_node.addChild(*sprite);
    // Walk down from the top until a predecessor may stay below the sprite.
    const std::int32_t depth = sprite->_depthRelative;
    std::size_t place = m_node.numChildren() - 1;
    while (place > 0) {
        const std::int32_t below = relativeDepthOf(m_node.getChildAt(place - 1));
        if (sprite->_isTop() ? below <= depth : below < depth) break;
        --place;
    }
    if (place != m_node.numChildren() - 1) m_node.addChildAt(*sprite, place);
}

void LayerGUI::_removeChild(GSpriteGUI* sprite) {
    m_node.removeChild(*sprite);
    sprite->_callBackLayerManagerSort = nullptr;
}

void LayerGUI::_setClickAble(bool clickable) {
    m_node.mouseEnabled(clickable);
    m_node.mouseChildren(clickable);
}

}  // namespace morvi::gui
