#pragma once
// Tells a tap from a drag: a release is a tap when the pointer moved less
// than MAX_LENGTH screen pixels from the press, or came back within MAX_TIME
// milliseconds however far it went.

#include <cstdint>

#include "foundation/IGlobalStage.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ClickOnSamePlace {
public:
    static constexpr std::int32_t MAX_LENGTH = 5;
    static constexpr std::int32_t MAX_TIME = 100;

    // The hub gives the pointer, the runtime the millisecond timer.
    ClickOnSamePlace(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime);

    void _mouseDown();
    // Judged against the last press, which stays for later releases.
    void _mouseUp();

    platform::Signal<> SIGNAL_CLICK;

private:
    foundation::IGlobalStage& m_globalStage;
    const platform::Runtime& m_runtime;
    std::int32_t m_pressX = -1;
    std::int32_t m_pressY = -1;
    std::int64_t m_pressTime = -1;
};

}  // namespace morvi::gui
