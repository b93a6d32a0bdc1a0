/*
 * Turns a sprite's layer id and depth into one of the stacked layers and a depth within it. The
 * constructor fixes the bands; placing and removing then work out the target layer from the
 * sprite's current values through o_place. Nothing records where a sprite was put, so at removal
 * its id and depth must still lead to the layer it was last placed in.
 */
#include "gui/LayerManagerGUI.h"

#include <algorithm>
#include <string>

#include "platform/data/IllegalOperationError.h"

namespace morvi::gui {

using platform::IllegalOperationError;

LayerManagerGUI::LayerManagerGUI(std::int32_t bandSize, const std::vector<std::int32_t>& ids, GSpriteGUI* root)
    : m_bandSize(bandSize), m_ids(ids), m_root(root) {
    if (!m_root) throw IllegalOperationError("GUI layers need a root sprite");
    m_root->mouseEnabled(true);
    m_root->mouseChildren(true);
    if (m_bandSize < 1) throw IllegalOperationError("hlbka layeru nemoze byt mensia ako 1");
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        const std::int32_t id = m_ids[i];
        if (m_layersById.count(id)) throw IllegalOperationError("id musi byt unikatne uz existuje: " + std::to_string(id));
        // The index sets the band, not the id: with LayerConfig's list and a band of 100, id 0
        // stands third and gets depths 200 to 299.
        const std::int32_t start = static_cast<std::int32_t>(i) * m_bandSize;
        // The callback holds this manager's address, so the manager must outlive any use of it by
        // a sprite.
        auto layer = std::make_unique<LayerGUI>(start, start + m_bandSize - 1, id,
                                                [this](GSpriteGUI* sprite) { _addChild(sprite); });
        // The map borrows the pointer, which stays valid when ownership moves into m_layers below.
        m_layersById.emplace(id, layer.get());
        m_root->addChild(layer->_getGraphics());
        m_layers.push_back(std::move(layer));
    }
}

LayerGUI& LayerManagerGUI::o_layerOf(std::int32_t layerId) const {
    auto it = m_layersById.find(layerId);
    if (it == m_layersById.end()) throw IllegalOperationError("no GUI layer of id " + std::to_string(layerId));
    return *it->second;
}

std::size_t LayerManagerGUI::o_place(const GSpriteGUI& sprite) const {
    // Summed in 64 bits, so an extreme depth cannot overflow.
    const std::int64_t position =
        static_cast<std::int64_t>(o_layerOf(sprite._getLayerId())._layerDepthStart) + sprite._getDepthAbsolute();
    // Band 100, start 200 and depth 150 give position 350, hence layer 3. Positions outside the
    // stack end in the first or last layer.
    const std::int64_t place = std::clamp<std::int64_t>(position / m_bandSize, 0,
                                                        static_cast<std::int64_t>(m_layers.size()) - 1);
    return static_cast<std::size_t>(place);
}

void LayerManagerGUI::_addChild(GSpriteGUI* sprite) {
    if (m_layers.empty()) throw IllegalOperationError("no GUI layers to place a sprite in");
    LayerGUI& own = o_layerOf(sprite->_getLayerId());
    const std::int64_t position = static_cast<std::int64_t>(own._layerDepthStart) + sprite->_getDepthAbsolute();
    // With twelve bands of 100 the last depth is 1199: start 1100 plus depth 250 gives 1350 and a
    // relative depth of 151. Start 200 with the same depth stays inside and gets 50.
    const std::int64_t lastDepth = m_layers.back()->_layerDepthEnd;
    // Past the top of the last band the sprite counts from that top.
    sprite->_depthRelative = position > lastDepth ? static_cast<std::int32_t>(position - lastDepth)
                                                  : sprite->_getDepthAbsolute() % m_bandSize;
    // The layer sorts by _depthRelative, so that has to be written before this call.
    m_layers[o_place(*sprite)]->_addChild(sprite);
}

void LayerManagerGUI::_removeChild(GSpriteGUI* sprite) {
    // Without layers the lookup in o_place would throw, so only the callback is cleared.
    if (m_layers.empty()) {
        sprite->_callBackLayerManagerSort = nullptr;
        return;
    }
    m_layers[o_place(*sprite)]->_removeChild(sprite);
}

void LayerManagerGUI::_setClickable(bool clickable, std::int32_t layerId) { o_layerOf(layerId)._setClickAble(clickable); }

}  // namespace morvi::gui
