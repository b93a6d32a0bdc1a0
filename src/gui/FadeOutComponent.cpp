/*
 * Runs a timed fade on a node it does not own. The order is _setSettings, _fadeOut, then _moveTo
 * if the node should travel, then one _update a frame. Without a node the frames still run and
 * completion is still signalled.
 */
#include "gui/FadeOutComponent.h"

namespace morvi::gui {

void FadeOutComponent::_setSettings(gstage::GSpriteElementary* gnode, double positionX, double positionY,
                                    double width, double height, double pivotX, double pivotY) {
    m_node = gnode;
    m_startX = positionX;
    m_startY = positionY;
    m_width = width;
    m_height = height;
    m_pivotX = pivotX;
    m_pivotY = pivotY;
}

void FadeOutComponent::_fadeOut() {
    m_t = 0;
    m_frame = 0;
    m_goalX = m_startX;
    m_goalY = m_startY;
    m_fading = true;
    if (!m_node) return;
    m_node->_setScale(m_startScale, m_startScale);
    m_node->x(m_startX);
    m_node->y(m_startY);
}

void FadeOutComponent::_moveTo(double posX, double posY) {
    m_goalX = posX;
    m_goalY = posY;
}

void FadeOutComponent::_update() {
    if (!m_fading || m_frame > m_totalTime) return;
    const double u = static_cast<double>(m_frame) / m_totalTime;
    m_t = (1 - u) * (1 - u) * (1 - u);
    const bool last = m_frame == m_totalTime;
    if (last) {
        // The last step puts the node back at its start position and full scale, while alpha 1 - u
        // has reached 0, so the jump is not seen.
        m_t = 1;
        m_fading = false;
    }
    if (m_node) {
        m_node->x(m_startX + (1 - m_t) * (m_goalX - m_startX));
        m_node->y(m_startY + (1 - m_t) * (m_goalY - m_startY));
        m_node->_setScale(m_t, m_t);
        m_node->red(4);
        m_node->green(4);
        m_node->blue(4);
        m_node->alpha(1 - u);
    }
    ++m_frame;
    // Dispatched after the counter has moved on, so a listener may call _fadeOut and its frame 0
    // stays.
    if (last) SIGNAL_FADE_COMPLETED.dispatch();
}

}  // namespace morvi::gui
