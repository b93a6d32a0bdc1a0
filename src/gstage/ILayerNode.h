#pragma once
// What goes into an in-game layer: the index of the layer it belongs in and
// the sprite node that is put there (a stage sprite is its own node; a sprite
// sheet hands out the sprite that shows its frames).

#include <cstdint>

namespace morvi::gstage {

class GSpriteGstage;

class ILayerNode {
public:
    virtual ~ILayerNode() = default;

    virtual std::int32_t _layerIndex() const = 0;
    virtual GSpriteGstage* _node() = 0;
};

}  // namespace morvi::gstage
