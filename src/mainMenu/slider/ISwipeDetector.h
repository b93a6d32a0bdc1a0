/*
 * A contract for recognising swipes: presses, releases, aborts and frame updates go in, and a
 * SwipeInfo comes out through the signal.
 */
#pragma once

#include "foundation/IDisposable.h"
#include "mainMenu/slider/SwipeInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class ISwipeDetector : public foundation::IDisposable {
public:
    virtual platform::Signal<const SwipeInfo&>& _swipeDetected() = 0;
    virtual void _mouseUp() = 0;
    virtual void _mouseDown() = 0;
    virtual void _abortMouseDown() = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::mainMenu
