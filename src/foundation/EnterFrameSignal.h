#pragma once

#include "platform/runtime/StageEvent.h"
#include "platform/signals/Signal.h"

namespace morvi::foundation {

// The per-frame signal; listeners run in the order they subscribed.
class EnterFrameSignal : public platform::Signal<> {
public:
    // The platform's frame event carries nothing the game reads.
    template <class Event>
    void _dispatchEvent(const Event&) {
        dispatch();
    }
};

}  // namespace morvi::foundation
