/*
 * Blends a node's red, green, blue and alpha linearly: _setDefaultColor records start and target,
 * and _update writes the next mix until the target is reached. A new call during a run starts from
 * the colour the node has then.
 */
#include "graphics/ingame/ColorTransformComponent.h"

namespace morvi::graphics {

void ColorTransformComponent::_setDefaultColor(std::uint32_t color, std::int32_t time, double alpha) {
    m_target[0] = ((color >> 16) & 0xFF) / 255.0;
    m_target[1] = ((color >> 8) & 0xFF) / 255.0;
    m_target[2] = (color & 0xFF) / 255.0;
    m_target[3] = alpha;
    // The start is read after this, so it equals the target; the next _update writes the target
    // once more and stops.
    if (time <= 0) {
        m_node.red(m_target[0]);
        m_node.green(m_target[1]);
        m_node.blue(m_target[2]);
        m_node.alpha(m_target[3]);
    }
    m_start[0] = m_node.red();
    m_start[1] = m_node.green();
    m_start[2] = m_node.blue();
    m_start[3] = m_node.alpha();
    m_time = time;
    m_count = 0;
    m_running = true;
}

void ColorTransformComponent::_update() {
    if (!m_running) return;
    if (m_count >= m_time) {
        m_node.red(m_target[0]);
        m_node.green(m_target[1]);
        m_node.blue(m_target[2]);
        m_node.alpha(m_target[3]);
        m_running = false;
    } else {
        // With time 4 the updates write 0, 0.25, 0.5 and 0.75 of the way, and the fifth sets the
        // exact target.
        const double f = static_cast<double>(m_count) / m_time;
        m_node.red(m_start[0] + f * (m_target[0] - m_start[0]));
        m_node.green(m_start[1] + f * (m_target[1] - m_start[1]));
        m_node.blue(m_start[2] + f * (m_target[2] - m_start[2]));
        m_node.alpha(m_start[3] + f * (m_target[3] - m_start[3]));
    }
    ++m_count;
}

}  // namespace morvi::graphics
