/*
 * Builds the stage's layers in one fixed list and hands their ownership to the caller.
 */
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::gstage {

std::vector<std::unique_ptr<Layer>> LayerDepthConfiguration::_getLayers() {
    std::vector<std::unique_ptr<Layer>> layers;
    // The position in the list must match the depth index; a layer built without the third
    // argument keeps its children closed to taps.
    layers.push_back(std::make_unique<Layer>(Layer::TOP, BACKGROUND_BUTTON, true));
    layers.push_back(std::make_unique<Layer>(Layer::TOP, BACKGROUND));
    layers.push_back(std::make_unique<Layer>(Layer::TOP, GRAPHICS));
    layers.push_back(std::make_unique<Layer>(Layer::TOP, GRAPHICS_EFFECTS));
    layers.push_back(std::make_unique<Layer>(Layer::TOP, BUTTON_AREA, true));
    layers.push_back(std::make_unique<Layer>(Layer::TOP, CUSTOM_GRAPHICS));
    return layers;
}

}  // namespace morvi::gstage
