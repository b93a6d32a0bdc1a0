#pragma once

#include <cstdint>

#include "platform/signals/Signal.h"

namespace morvi::foundation {

// Something that can be moved to a design-pixel position.
class IDraggable {
public:
    virtual ~IDraggable() = default;
    virtual void _setNewPosition(std::int32_t x, std::int32_t y) = 0;
    // Nothing in the game dispatches or hears these; implementations may give null.
    virtual platform::Signal<>* _signalStartDrag() = 0;
    virtual platform::Signal<>* _signalEndDrag() = 0;
};

}  // namespace morvi::foundation
