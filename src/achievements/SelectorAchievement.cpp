/*
 * Moves on by one frame per _update, first through the linear approach and then through an endless
 * pulse; _start returns to the approach at any time.
 */
#include "achievements/SelectorAchievement.h"

#include <cmath>

namespace morvi::achievements {

SelectorAchievement::SelectorAchievement(std::int32_t endSize) : m_endSize(endSize), m_startSize(endSize + 20) {
    _start();
}

void SelectorAchievement::_start() {
    m_frame = 0;
    m_finished = false;
    m_phase = 0;
    o_size(m_startSize);
    for (auto* c : m_corners._corners()) c->alpha(0.2);
}

void SelectorAchievement::o_size(double s) {
    m_size = s;
    m_corners._setSize(s);
}

void SelectorAchievement::_update() {
    if (!m_finished) {
        ++m_frame;
        for (auto* c : m_corners._corners()) c->alpha(0.2 + 0.8 * m_frame / APPEAR_FRAMES);
        // With an end size of 60 the frame starts at 80, is 70 after frame 5 and reaches 60 at
        // frame 10.
        o_size(std::trunc(m_startSize + static_cast<double>(m_endSize - m_startSize) * m_frame / APPEAR_FRAMES));
        if (m_frame >= APPEAR_FRAMES) m_finished = true;
        return;
    }
    m_phase += 0.02;
    if (m_phase >= 1) m_phase -= 1;
    // The phase runs from 0 to 1 over half a sine wave, so an end size of 60 swings between 58 and
    // 63.
    o_size(std::sin(m_phase * 3.14) * 5 + m_endSize - 2);
}

}  // namespace morvi::achievements
