#pragma once
// The six layers of the in-game stage in a fixed array by depth index, and
// the container they hang under. Layers are never re-sorted: children keep
// the order in which they were added or moved.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gstage/ILayerNode.h"
#include "gstage/Layer.h"
#include "platform/render/Node.h"

namespace morvi::gstage {

class LayerManager {
public:
    static constexpr std::size_t LAYERS = 6;

    // Keeps the layers, in any order.
    explicit LayerManager(std::vector<std::unique_ptr<Layer>> layers);
    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;

    // Slot i gets the layer of depth index i, and the layers go under the
    // container in index order. Raises IllegalOperationError unless the
    // layers are exactly the depth indexes 0 to 5.
    void _init(platform::Node& container);

    // On top of its layer; a node shown anywhere leaves there first, so
    // adding it again brings it to the top. A layer index outside 0 to 5
    // (or a manager not yet set up) raises IllegalOperationError.
    void _addChild(ILayerNode& node);
    // As _addChild, then to the back of its layer.
    void _addChildBack(ILayerNode& node);
    // Out of its layer; a node that is not a child of that layer stays where it is.
    void _removeChild(ILayerNode& node);

    // The layer of that depth index; raises IllegalOperationError as above.
    Layer& layer(std::int32_t depthIndex) const;

private:
    std::vector<std::unique_ptr<Layer>> m_layers;
    std::array<Layer*, LAYERS> m_slots{};
};

}  // namespace morvi::gstage
