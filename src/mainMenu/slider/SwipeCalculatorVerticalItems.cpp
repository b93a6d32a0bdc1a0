/*
 * Turns drags and swipes into vertical move signals. A drag is passed on at once, while a swipe
 * sets a speed that _update applies, a little weaker on each call, until it is used up or a new
 * press stops it.
 */
#include "mainMenu/slider/SwipeCalculatorVerticalItems.h"

namespace morvi::mainMenu {

SwipeCalculatorVerticalItems::SwipeCalculatorVerticalItems(foundation::IGlobalStage& globalStage)
    : m_globalStage(globalStage) {}

void SwipeCalculatorVerticalItems::o_stop() {
    m_power = 0;
    m_timeCoefficient = 0;
    m_swipeInfo.reset();
}

void SwipeCalculatorVerticalItems::_mouseDown() {
    if (m_dragging) return;
    m_dragging = true;
    o_stop();
}

void SwipeCalculatorVerticalItems::_moveByDrag(double, double dy) {
    if (!m_items) return;
    m_signalMoveBy.dispatch(0, dy);
}

void SwipeCalculatorVerticalItems::_swipeStart(const SwipeInfo& info) {
    m_swipeInfo = info;
    // Distance per sample: 90 units in 6 samples give 15, so a straight swipe first moves by 15 *
    // 0.95 = 14.25.
    m_power = info._time > 0 ? info._distance / info._time : 0;
    m_timeCoefficient = 1;
}

void SwipeCalculatorVerticalItems::_mouseUp() {
    if (!m_items) return;
    m_dragging = false;
}

void SwipeCalculatorVerticalItems::_update() {
    if (!m_items || m_dragging || m_timeCoefficient <= 0 || !m_swipeInfo) return;
    m_timeCoefficient -= SLOW_DOWN;
    m_signalMoveBy.dispatch(0, m_power * m_timeCoefficient * m_swipeInfo->_direction.y);
}

void SwipeCalculatorVerticalItems::_abortMouseDown() {
    o_stop();
    m_dragging = false;
}

}  // namespace morvi::mainMenu
