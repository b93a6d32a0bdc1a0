/*
 * Runs two independent tracks, one for the position and one for the size, and writes both into the
 * shared opening after stepping. A start call loads a new goal and takes the first step; _update
 * takes the later ones until both tracks are complete. The strips are rebuilt before the refresh
 * signal goes out, so listeners read current geometry.
 */
#include "gui/TutorialViewPortAnimator.h"

#include <cmath>
#include <numbers>

#include "platform/data/IntCast.h"

namespace morvi::gui {

TutorialViewPortAnimator::TutorialViewPortAnimator(const platform::Rect& stageSize, std::int32_t align)
    : _rectangleViewPort(stageSize), m_align(align) {}

void TutorialViewPortAnimator::_setPosition(double posX, double posY, double speed, bool absoluteTimeInTick) {
    m_position.goal[0] = posX;
    m_position.goal[1] = posY;
    if (absoluteTimeInTick) {
        m_position.duration = platform::IntCast::toInt32(speed);
    } else if (speed == 0) {
        m_position.duration = 0;
    } else {
        // Measured from where the opening is now, so a call in mid-glide sets off from there. A
        // move of 30 across and 40 down is 50 long and at speed 5 takes 10 ticks.
        const double distance =
            std::hypot(posX - m_position.current[0], posY - m_position.current[1]);
        m_position.duration = platform::IntCast::toInt32(distance / speed);
    }
    m_position.start[0] = m_position.current[0];
    m_position.start[1] = m_position.current[1];
    m_position.counter = 0;
    m_position.completed = false;
    // With duration 0 this step already lands on the goal, but the completion signal waits for the
    // next update.
    o_step(m_position, SIGNAL_ANIMATION_COMPLETED_POSITION);
    o_refresh();
}

void TutorialViewPortAnimator::_setViewPort(double width, double height, std::int32_t tickTime) {
    m_view.goal[0] = width;
    m_view.goal[1] = height;
    m_view.start[0] = m_view.current[0];
    m_view.start[1] = m_view.current[1];
    m_view.duration = tickTime;
    m_view.counter = 0;
    m_view.completed = false;
    o_step(m_view, SIGNAL_ANIMATION_COMPLETED_VIEW);
    o_refresh();
}

void TutorialViewPortAnimator::_update() {
    // A track that was never started is not complete either: it has duration 0, so it signals its
    // end on the second update.
    if (m_position.completed && m_view.completed) return;
    o_step(m_view, SIGNAL_ANIMATION_COMPLETED_VIEW);
    o_step(m_position, SIGNAL_ANIMATION_COMPLETED_POSITION);
    o_refresh();
}

void TutorialViewPortAnimator::o_step(Track& track, platform::Signal<>& completed) {
    if (track.counter > track.duration) {
        if (!track.completed) {
            // Set before the signal, so that a listener that starts a new glide from it does not
            // have its cleared flag overwritten.
            track.completed = true;
            completed.dispatch();
        }
        return;
    }
    // Duration 0 takes t as 1, which avoids 0 / 0.
    const double t = track.duration == 0 ? 1.0 : static_cast<double>(track.counter) / track.duration;
    // Quick at first and slowing towards the goal: at tick 5 of 10, t is 0.5 and e about 0.707, so
    // a move from 0 to 100 stands near 70.7.
    const double e = std::sin(t * std::numbers::pi / 2);
    for (int i = 0; i < 2; ++i) {
        // The last tick copies the goal, so no rounding error from the sine is left over.
        track.current[i] = track.counter == track.duration
                               ? track.goal[i]
                               : track.start[i] + e * (track.goal[i] - track.start[i]);
    }
    ++track.counter;
}

void TutorialViewPortAnimator::o_refresh() {
    const double width = m_view.current[0];
    const double height = m_view.current[1];
    const bool centre = m_align == ALIGN_CENTER;
    // The geometry's own rectangle is rewritten in place, so its _refresh must follow.
    platform::Rect& v = *_rectangleViewPort._viewPort;
    // When centred, the position is the middle of the opening: position 400 and width 200 give x
    // 300.
    v.x = m_position.current[0] + (centre ? -width / 2 : 0);
    v.y = m_position.current[1] + (centre ? -height / 2 : 0);
    v.width = width;
    v.height = height;
    _rectangleViewPort._refresh();
    SIGNAL_REFRESH_VIEW.dispatch();
}

}  // namespace morvi::gui
