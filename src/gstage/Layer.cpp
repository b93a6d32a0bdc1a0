/*
 * Sets up a layer node named after its depth index, so that index 4 gives "layer4".
 */
#include "gstage/Layer.h"

#include <string>

namespace morvi::gstage {

Layer::Layer(std::int32_t type, std::int32_t depthIndex, bool tapFlag)
    : platform::Node("layer" + std::to_string(depthIndex)), _type(type), _depthIndex(depthIndex) {
    mouseEnabled(false);
    mouseChildren(tapFlag);
}

}  // namespace morvi::gstage
