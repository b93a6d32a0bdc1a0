#pragma once
// One GUI layer: a plain node whose children, GUI sprites, stand in order of
// their relative depth from the bottom up. Among equal depths a sprite with
// the top flag goes above those already there, one without it below them.

#include <cstdint>
#include <string>

#include "gui/GSpriteGUI.h"
#include "platform/render/Node.h"

namespace morvi::gui {

class LayerGUI {
public:
    // Takes taps, the node and its children. callBackRefreshLayer is what a
    // sprite in this layer calls to be placed again.
    LayerGUI(std::int32_t layerDepthStart, std::int32_t layerDepthEnd, std::int32_t layerID,
             GSpriteGUI::SortCallback callBackRefreshLayer);
    LayerGUI(const LayerGUI&) = delete;
    LayerGUI& operator=(const LayerGUI&) = delete;

    // Places the sprite anew from the top of the layer by its _depthRelative
    // and top flag; a sprite shown elsewhere leaves that parent first.
    void _addChild(GSpriteGUI* sprite);
    // Takes it out (nothing when it is not a child) and clears its callback.
    void _removeChild(GSpriteGUI* sprite);
    void _setClickAble(bool clickable);
    platform::Node& _getGraphics() { return m_node; }

    const std::int32_t _layerDepthStart;
    const std::int32_t _layerDepthEnd;
    const std::int32_t _layerID;
    const GSpriteGUI::SortCallback _callBackRefreshLayer;

private:
    platform::Node m_node;
};

}  // namespace morvi::gui
