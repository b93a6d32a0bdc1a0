#pragma once
// One depth layer of the in-game stage: a plain node that never takes taps
// itself; its children are offered taps only when the tap flag is set.

#include <cstdint>

#include "platform/render/Node.h"

namespace morvi::gstage {

class Layer : public platform::Node {
public:
    static constexpr std::int32_t SORTED_Y = 0;
    static constexpr std::int32_t BOTTON = 1;
    static constexpr std::int32_t TOP = 2;

    Layer(std::int32_t type, std::int32_t depthIndex, bool tapFlag = false);

    std::int32_t _type;
    std::int32_t _depthIndex;  // 0 to 5, also the place in the drawing order
};

}  // namespace morvi::gstage
