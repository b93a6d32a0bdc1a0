#pragma once
// Drift-free frame pacing: frames fall due at start + k * period, never
// "sleep the remainder". After a stall at most MAX_CATCH_UP frames run back
// to back, then the schedule restarts from now, so the game never races.

#include <cstdint>

namespace morvi::platform {

class FrameSchedule {
public:
    static constexpr int MAX_CATCH_UP = 4;

    explicit FrameSchedule(double periodMs = 25.0) : m_period(periodMs) {}

    // Restart the schedule: the next frame is due at nowMs.
    void reset(double nowMs);
    void setPeriod(double periodMs, double nowMs);
    double period() const { return m_period; }
    double nextDue() const { return m_next; }

    // Called in the loop; true when a frame should run now (then the next one
    // is scheduled). False means wait until nextDue().
    bool frameDue(double nowMs);

private:
    double m_period;
    double m_next = 0;
    int m_behind = 0;  // frames run in a row while late
    bool m_started = false;
};

}  // namespace morvi::platform
