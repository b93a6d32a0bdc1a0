/*
 * Samples the pointer on press and on each update while the press lasts, then judges the samples
 * on release. The last step must be fast, samples before the last slow step are dropped, and the
 * rest must span enough distance to be sent as a swipe.
 */
#include "mainMenu/slider/SwipeDetector.h"

#include <cmath>

namespace morvi::mainMenu {

namespace {

std::int64_t squared(const foundation::IntPoint& a, const foundation::IntPoint& b) {
    const std::int64_t dx = std::int64_t{b._x} - a._x;
    const std::int64_t dy = std::int64_t{b._y} - a._y;
    return dx * dx + dy * dy;
}

}  // namespace

SwipeDetector::SwipeDetector(foundation::IGlobalStage& globalStage) : m_globalStage(&globalStage) {}

void SwipeDetector::o_record() {
    if (!m_globalStage) return;
    // The oldest sample goes first, so 10 samples at most describe the end of the gesture.
    if (m_stack.size() >= MAX_POSITIONS_IN_STACK) m_stack.pop_front();
    m_stack.emplace_back(m_globalStage->_mouseX(), m_globalStage->_mouseY());
}

void SwipeDetector::_mouseDown() {
    m_recording = true;
    o_record();
}

void SwipeDetector::_update() {
    if (m_recording) o_record();
}

void SwipeDetector::_mouseUp() {
    m_recording = false;
    // A release before the first update leaves one sample; a second gives o_detect a step to
    // measure.
    if (m_stack.size() < 2) o_record();
    o_detect();
    m_stack.clear();
}

void SwipeDetector::o_detect() {
    const std::size_t n = m_stack.size();
    if (n < 2) return;
    // The last step must be longer than 20 units: 20 gives 400 / 4 = 100, which is still refused.
    if (squared(m_stack[n - 2], m_stack[n - 1]) / 4 <= m_MIN_SWIPE_SPEED_SQUARED) return;

    // A slow step (a pause of the finger) ends what came before it: only the
    // fast run at the end counts.
    const double avg = static_cast<double>(squared(m_stack.front(), m_stack.back())) / static_cast<double>(n * n);
    // Index of the sample that ends the last slow step. Squares are compared: 90 units from front
    // to back over 10 samples give avg 81, so a step of 8 (64) is slow.
    std::size_t lastSlow = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto step = squared(m_stack[i - 1], m_stack[i]);
        if (static_cast<double>(step) < avg && step < m_MIN_SWIPE_SPEED_SQUARED) lastSlow = i;
    }
    // The last step passed the speed test above, so it is never the slow one and at least two
    // samples stay.
    if (lastSlow > 0) m_stack.erase(m_stack.begin(), m_stack.begin() + static_cast<std::ptrdiff_t>(lastSlow));

    const auto& first = m_stack.front();
    const auto& last = m_stack.back();
    m_info._time = static_cast<std::uint32_t>(m_stack.size());
    m_info._distance = std::sqrt(static_cast<double>(squared(first, last)));
    if (m_info._distance < m_MIN_SWIPE_DISTANCE) return;
    const double dx = static_cast<double>(last._x) - first._x;
    const double dy = static_cast<double>(last._y) - first._y;
    m_info._direction.x = dx == 0 ? 0 : dx / m_info._distance;
    m_info._direction.y = dy == 0 ? 0 : dy / m_info._distance;
    m_swipeDetected.dispatch(m_info);
}

void SwipeDetector::_abortMouseDown() {
    m_recording = false;
    m_stack.clear();
}

void SwipeDetector::_dispose() {
    m_recording = false;
    m_stack.clear();
    m_globalStage = nullptr;
    m_swipeDetected.removeAll();
}

}  // namespace morvi::mainMenu
