#pragma once
// The six layers of the in-game stage, bottom first, and the one that holds
// the tap areas. Only layers 0 and 4 let their children take taps.

#include <cstdint>
#include <memory>
#include <vector>

#include "gstage/Layer.h"

namespace morvi::gstage {

class LayerDepthConfiguration {
public:
    LayerDepthConfiguration() = delete;

    static constexpr std::int32_t NO_REGISTER = -1;
    static constexpr std::int32_t BACKGROUND_BUTTON = 0;
    static constexpr std::int32_t BACKGROUND = 1;
    static constexpr std::int32_t GRAPHICS = 2;
    static constexpr std::int32_t GRAPHICS_EFFECTS = 3;
    static constexpr std::int32_t BUTTON_AREA = 4;
    static constexpr std::int32_t CUSTOM_GRAPHICS = 5;

    // Six new layers of kind TOP, in index order.
    static std::vector<std::unique_ptr<Layer>> _getLayers();
    static std::int32_t _getGuiLayerIndex() { return BUTTON_AREA; }
};

}  // namespace morvi::gstage
