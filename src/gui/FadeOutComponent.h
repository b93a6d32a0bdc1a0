#pragma once
// A fade-out towards a point: the node turns four times brighter, shrinks
// with (1 - u)^3, moves towards the goal and fades out over 70 frames.

#include <cstdint>

#include "gstage/GSpriteElementary.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class FadeOutComponent {
public:
    // Width, height and the pivot fractions are kept and not used.
    void _setSettings(gstage::GSpriteElementary* gnode, double positionX, double positionY, double width,
                      double height, double pivotX, double pivotY);
    // Restarts at the start position, and the goal goes back to it.
    void _fadeOut();
    // The goal; only a call after _fadeOut counts.
    void _moveTo(double posX, double posY);
    // Once per frame; nothing while idle.
    void _update();

    platform::Signal<> SIGNAL_FADE_COMPLETED;

private:
    gstage::GSpriteElementary* m_node = nullptr;
    double m_startX = 0;
    double m_startY = 0;
    double m_goalX = 0;
    double m_goalY = 0;
    double m_width = 0;
    double m_height = 0;
    double m_pivotX = 0.5;
    double m_pivotY = 0.5;
    double m_t = 0;
    double m_startScale = 1;
    std::int32_t m_frame = 0;
    std::int32_t m_totalTime = 70;
    bool m_fading = false;
};

}  // namespace morvi::gui
