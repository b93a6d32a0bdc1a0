#pragma once
// Turns drags and swipes into move requests; the slider that owns it moves
// its items on the move signal and applies its own bounds.

#include "mainMenu/slider/SwipeInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class ISwipeCalculator {
public:
    virtual ~ISwipeCalculator() = default;
    // Listeners receive dx and dy.
    virtual platform::Signal<double, double>& _signalMoveBy() = 0;
    virtual void _swipeStart(const SwipeInfo& info) = 0;
    virtual void _mouseDown() = 0;
    virtual void _mouseUp() = 0;
    virtual void _update() = 0;
    virtual void _moveByDrag(double dx, double dy) = 0;
    virtual void _abortMouseDown() = 0;
};

}  // namespace morvi::mainMenu
