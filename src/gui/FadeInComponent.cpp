/*
 * Plays a scale-in on a node it does not own. _setSettings stores the resting box, _fadeIn rewinds
 * the frame counter, and each _update turns the frame into one curve value that drives scale and
 * position together. Without a node the frames still count and the completion signal still fires.
 */
#include "gui/FadeInComponent.h"

namespace morvi::gui {

FadeInComponent::FadeInComponent() : _tFunction(&FadeInComponent::_bounce) {}

double FadeInComponent::_bounce(double u) {
    const double u2 = u * u;
    const double u3 = u2 * u;
    return -1.345 * u3 * u2 + 6.785 * u2 * u2 - 8.285 * u3 + 0.594999999999999 * u2 + 3.25 * u;
}

void FadeInComponent::_setSettings(foundation::ITransform* gnode, double positionX, double positionY, double width,
                                   double height, double pivotX, double pivotY) {
    m_node = gnode;
    m_x = positionX;
    m_y = positionY;
    m_width = width;
    m_height = height;
    m_pivotX = pivotX;
    m_pivotY = pivotY;
}

void FadeInComponent::_fadeIn() {
    m_t = 0;
    m_frame = 0;
    if (!m_node) return;
    m_node->scaleX(m_startScale);
    m_node->scaleY(m_startScale);
    m_node->x(m_x + m_width * 0.5);
    m_node->y(m_y + m_height * 0.5);
}

void FadeInComponent::_update() {
    if (m_frame > _totalTime) return;
    m_t = _tFunction(static_cast<double>(m_frame) / _totalTime);
    if (m_frame == _totalTime) {
        m_t = 1;
        SIGNAL_FADE_IN_COMPLETED.dispatch();
    }
    if (m_node) {
        // The offset shrinks as the scale grows, which holds the centre still: with x 20 and width
        // 100, t = 0.5 gives x 45 and a half-width of 25, so the centre stays at 70.
        m_node->x(m_x + m_width * 0.5 * (1 - m_t));
        m_node->y(m_y + m_height * 0.5 * (1 - m_t));
        m_node->scaleX(m_t);
        m_node->scaleY(m_t);
    }
    ++m_frame;
}

}  // namespace morvi::gui
