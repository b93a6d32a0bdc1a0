#pragma once
// A timed brightness pulse over a set of nodes: their colour swings from 1
// to 1 + strength and back until the time is over.

#include <cstdint>
#include <vector>

#include "platform/render/Node.h"
#include "platform/runtime/Runtime.h"

namespace morvi::gui {

class HightlightComponent {
public:
    // The runtime's millisecond timer decides when a pulse ends.
    explicit HightlightComponent(const platform::Runtime& runtime, double strong = 1);

    void _addNode(platform::Node* gNode);
    // For time milliseconds from now; the phase goes on from where it was.
    void _showHighlight(std::int64_t time);
    // Once per frame of the owner.
    void _update();
    void _stop();

private:
    void o_setColor(double value);

    const platform::Runtime& m_runtime;
    double m_strength;
    double m_phase = 0;
    std::int64_t m_endTime = 0;
    bool m_on = false;
    std::vector<platform::Node*> m_nodes;
};

}  // namespace morvi::gui
