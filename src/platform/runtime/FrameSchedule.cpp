#include "platform/runtime/FrameSchedule.h"

namespace morvi::platform {

void FrameSchedule::reset(double nowMs) {
    m_next = nowMs;
    m_behind = 0;
    m_started = true;
}

void FrameSchedule::setPeriod(double periodMs, double nowMs) {
    if (periodMs <= 0 || periodMs == m_period) return;
    m_period = periodMs;
    reset(nowMs + periodMs);
}

bool FrameSchedule::frameDue(double nowMs) {
    if (!m_started) reset(nowMs);
    if (nowMs < m_next) {
        m_behind = 0;
        return false;
    }
    // A frame runs. Is it late by a whole period or more?
    if (nowMs >= m_next + m_period) {
        if (++m_behind > MAX_CATCH_UP) {
            // Give up on the lost time instead of racing through it.
            m_next = nowMs + m_period;
            m_behind = 0;
            return true;
        }
    } else {
        m_behind = 0;
    }
    m_next += m_period;
    return true;
}

}  // namespace morvi::platform
