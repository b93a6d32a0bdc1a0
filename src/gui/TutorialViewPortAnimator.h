#pragma once
// Glides the spotlight's opening to a point and resizes it over frame ticks,
// eased by sin(t × π / 2), and keeps the geometry current. A start call
// applies the step of tick 0 at once; the next d updates run ticks 1 to d,
// the last landing exactly on the goal; the update after that signals the
// end.

#include <cstdint>

#include "gui/RectangleViewPort.h"
#include "platform/render/Rect.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class TutorialViewPortAnimator {
public:
    static constexpr std::int32_t ALIGN_TL = 0;
    static constexpr std::int32_t ALIGN_CENTER = 1;

    explicit TutorialViewPortAnimator(const platform::Rect& stageSize, std::int32_t align = ALIGN_CENTER);

    // speed in design pixels per tick, or with absoluteTimeInTick the ticks
    // themselves; 0 jumps.
    void _setPosition(double posX, double posY, double speed = 0, bool absoluteTimeInTick = false);
    void _setViewPort(double width, double height, std::int32_t tickTime);
    void _update();

    RectangleViewPort _rectangleViewPort;
    platform::Signal<> SIGNAL_ANIMATION_COMPLETED_POSITION;
    platform::Signal<> SIGNAL_ANIMATION_COMPLETED_VIEW;
    platform::Signal<> SIGNAL_REFRESH_VIEW;

private:
    // One eased tick of a pair of values, or the completion once past the end.
    struct Track {
        double current[2] = {0, 0};
        double start[2] = {0, 0};
        double goal[2] = {0, 0};
        std::int32_t duration = 0;
        std::int32_t counter = 0;
        bool completed = false;
    };
    static void o_step(Track& track, platform::Signal<>& completed);
    void o_refresh();

    Track m_position;
    Track m_view;
    std::int32_t m_align;
};

}  // namespace morvi::gui
