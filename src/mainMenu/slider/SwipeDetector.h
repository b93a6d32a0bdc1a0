#pragma once
// Keeps the last pointer samples of a press and, on release, tells whether
// the gesture ended in a fast flick.

#include <cstdint>
#include <deque>

#include "foundation/IGlobalStage.h"
#include "foundation/IntPoint.h"
#include "mainMenu/slider/ISwipeDetector.h"

namespace morvi::mainMenu {

class SwipeDetector : public ISwipeDetector {
public:
    static constexpr std::uint32_t MAX_POSITIONS_IN_STACK = 10;
    static constexpr double m_MIN_SWIPE_DISTANCE = 20;
    static constexpr std::int64_t m_MIN_SWIPE_SPEED_SQUARED = 100;

    explicit SwipeDetector(foundation::IGlobalStage& globalStage);

    platform::Signal<const SwipeInfo&>& _swipeDetected() override { return m_swipeDetected; }
    void _mouseUp() override;
    void _mouseDown() override;
    void _abortMouseDown() override;
    void _update() override;
    void _dispose() override;

private:
    void o_record();
    void o_detect();

    foundation::IGlobalStage* m_globalStage;
    bool m_recording = false;
    platform::Signal<const SwipeInfo&> m_swipeDetected;
    SwipeInfo m_info;
    std::deque<foundation::IntPoint> m_stack;
};

}  // namespace morvi::mainMenu
