/*
 * Owns the layers and routes each node to the layer its index names. _init must run first: it
 * sorts the layers into slots and attaches them, and the child methods all go through layer(),
 * which refuses an empty slot.
 */
#include "gstage/LayerManager.h"

#include <string>

#include "gstage/GSpriteGstage.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

LayerManager::LayerManager(std::vector<std::unique_ptr<Layer>> layers) : m_layers(std::move(layers)) {}

void LayerManager::_init(platform::Node& container) {
    // Filled and checked locally first, so a failed check leaves m_slots and the container
    // untouched.
    std::array<Layer*, LAYERS> slots{};
    for (const auto& layer : m_layers) {
        // A null layer becomes -1 and raises the same error as a bad index or a second layer with
        // an index already taken.
        const std::int32_t i = layer ? layer->_depthIndex : -1;
        if (i < 0 || i >= static_cast<std::int32_t>(LAYERS) || slots[static_cast<std::size_t>(i)] != nullptr)
            throw platform::IllegalOperationError("layer depth index out of range: " + std::to_string(i));
        slots[static_cast<std::size_t>(i)] = layer.get();
    }
    // Duplicates were refused above, so an empty slot here means fewer than six layers were given.
    for (Layer* layer : slots)
        if (layer == nullptr) throw platform::IllegalOperationError("a depth layer is missing");
    m_slots = slots;
    for (Layer* layer : m_slots) container.addChild(*layer);
}

Layer& LayerManager::layer(std::int32_t depthIndex) const {
    if (depthIndex < 0 || depthIndex >= static_cast<std::int32_t>(LAYERS) ||
        m_slots[static_cast<std::size_t>(depthIndex)] == nullptr)
        throw platform::IllegalOperationError("layer index out of range: " + std::to_string(depthIndex));
    return *m_slots[static_cast<std::size_t>(depthIndex)];
}

void LayerManager::_addChild(ILayerNode& node) {
    // Looked up before the node, so a bad index raises even when there is no node to place.
    Layer& target = layer(node._layerIndex());
    if (GSpriteGstage* n = node._node()) target.addChild(*n);
}

void LayerManager::_addChildBack(ILayerNode& node) {
    Layer& target = layer(node._layerIndex());
    if (GSpriteGstage* n = node._node()) target.addChildAt(*n, 0);
}

void LayerManager::_removeChild(ILayerNode& node) {
    Layer& target = layer(node._layerIndex());
    if (GSpriteGstage* n = node._node()) target.removeChild(*n);
}

}  // namespace morvi::gstage
