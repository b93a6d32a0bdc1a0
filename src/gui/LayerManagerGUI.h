#pragma once
// The GUI layers, stacked in a fixed order under one root GUI sprite: a later
// layer is drawn above an earlier one and is offered taps first. Layer i owns
// the depths i × band size to i × band size + band size − 1; a sprite goes
// into the layer whose band its position (its layer's band start plus its
// depth) falls in, so a negative depth reaches into the layer below and a
// depth of a band or more into the layers above.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "gui/GSpriteGUI.h"
#include "gui/LayerGUI.h"

namespace morvi::gui {

class LayerManagerGUI {
public:
    // Raises IllegalOperationError for a band size below 1, an id listed
    // twice or no root. The root is not owned.
    LayerManagerGUI(std::int32_t bandSize, const std::vector<std::int32_t>& ids, GSpriteGUI* root);
    LayerManagerGUI(const LayerManagerGUI&) = delete;
    LayerManagerGUI& operator=(const LayerManagerGUI&) = delete;

    // Places the sprite by its layer id and depth, anew each time. A layer
    // id that is not listed raises IllegalOperationError.
    void _addChild(GSpriteGUI* sprite);
    // Out of the layer its layer id and depth point at (nothing when it is
    // not there); its callback is cleared in any case.
    void _removeChild(GSpriteGUI* sprite);
    // Whether that layer's node and its children take taps.
    void _setClickable(bool clickable, std::int32_t layerId);
    GSpriteGUI* _getGraphics() const { return m_root; }

private:
    LayerGUI& o_layerOf(std::int32_t layerId) const;
    // The layer a sprite belongs in, by the band rule.
    std::size_t o_place(const GSpriteGUI& sprite) const;

    std::int32_t m_bandSize;
    std::vector<std::int32_t> m_ids;
    std::map<std::int32_t, LayerGUI*> m_layersById;
    std::vector<std::unique_ptr<LayerGUI>> m_layers;
    GSpriteGUI* m_root;
};

}  // namespace morvi::gui
