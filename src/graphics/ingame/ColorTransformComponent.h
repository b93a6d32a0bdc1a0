#pragma once
// A timed colour change of one node: from the colour it has towards a target
// over a number of frames, one step per update.

#include <cstdint>

#include "platform/render/Node.h"

namespace morvi::graphics {

class ColorTransformComponent {
public:
    explicit ColorTransformComponent(platform::Node& node) : m_node(node) {}

    // Time 0 sets the target at once. Bits above 0xFFFFFF are ignored.
    void _setDefaultColor(std::uint32_t color, std::int32_t time, double alpha = 1);
    void _update();
    bool _running() const { return m_running; }

private:
    platform::Node& m_node;
    double m_start[4] = {1, 1, 1, 1};
    double m_target[4] = {1, 1, 1, 1};
    std::int32_t m_time = 0;
    std::int32_t m_count = 0;
    bool m_running = false;
};

}  // namespace morvi::graphics
