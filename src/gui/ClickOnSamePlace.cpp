/*
 * Remembers where and when the pointer went down and decides at the release whether to send
 * SIGNAL_CLICK.
 */
#include "gui/ClickOnSamePlace.h"

#include <cmath>

namespace morvi::gui {

ClickOnSamePlace::ClickOnSamePlace(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime)
    : m_globalStage(globalStage), m_runtime(runtime) {}

void ClickOnSamePlace::_mouseDown() {
    m_pressX = m_globalStage._mouseX();
    m_pressY = m_globalStage._mouseY();
    m_pressTime = m_runtime.getTimer();
}

void ClickOnSamePlace::_mouseUp() {
    // In 64 bits: a squared distance across any screen fits.
    const std::int64_t dx = std::int64_t{m_globalStage._mouseX()} - m_pressX;
    const std::int64_t dy = std::int64_t{m_globalStage._mouseY()} - m_pressY;
    // A move of 4 and 2 gives 4, a tap; 3 and 4 gives 5, which counts only if the release was
    // quick.
    const auto d = static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // Both limits are exclusive: a release after exactly 100 ms is already too late.
    if (d < MAX_LENGTH || m_runtime.getTimer() < m_pressTime + MAX_TIME) SIGNAL_CLICK.dispatch();
}

}  // namespace morvi::gui
