#pragma once
// A sprite node of the in-game stage: it knows the index of the depth layer
// it belongs in and goes into that layer itself.

#include <cstdint>

#include "gstage/GSpriteElementary.h"
#include "gstage/IGraphics.h"
#include "gstage/ILayerNode.h"

namespace morvi::gstage {

class GSpriteGstage : public GSpriteElementary, public ILayerNode, public IGraphics {
public:
    GSpriteGstage();
    ~GSpriteGstage() override;

    std::int32_t _layerIndex() const override { return m_layerIndex; }
    void _layerIndex(std::int32_t value) { m_layerIndex = value; }
    GSpriteGstage* _node() override { return this; }

    // Layer index 0, then the sprite's own reset.
    void _clean() override;

private:
    std::int32_t m_layerIndex = 0;
};

}  // namespace morvi::gstage
