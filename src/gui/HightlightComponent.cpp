/*
 * Pulses the colour of nodes it does not own. _showHighlight sets the end time, and _update writes
 * the colour until the timer has passed it, then puts it back to 1. _stop does the same at once.
 */
#include "gui/HightlightComponent.h"

#include <cmath>

namespace morvi::gui {

HightlightComponent::HightlightComponent(const platform::Runtime& runtime, double strong)
    : m_runtime(runtime), m_strength(strong) {}

void HightlightComponent::_addNode(platform::Node* gNode) {
    if (gNode) m_nodes.push_back(gNode);
}

void HightlightComponent::_showHighlight(std::int64_t time) {
    m_endTime = m_runtime.getTimer() + time;
    m_on = true;
}

void HightlightComponent::_update() {
    if (!m_on) return;
    // The remainder keeps the sine's argument below 3.14, so the colour never drops under 1; at
    // 0.1 an update, one swing takes about 31 updates.
    o_setColor(1 + std::sin(std::fmod(m_phase, 3.14)) * m_strength);
    m_phase += 0.1;
    if (m_runtime.getTimer() > m_endTime) {
        o_setColor(1);
        m_on = false;
    }
}

void HightlightComponent::_stop() {
    m_endTime = 0;
    m_on = false;
    o_setColor(1);
}

void HightlightComponent::o_setColor(double value) {
    for (platform::Node* node : m_nodes) {
        node->red(value);
        node->green(value);
        node->blue(value);
        // Alpha is forced to 1 as well, so a node's own transparency is lost.
        node->alpha(1);
    }
}

}  // namespace morvi::gui
