#pragma once
// Dispatches only when someone listens: headless play (solvers, tests) runs
// with few listeners, and an empty dispatch still costs reference counting.

#include <utility>

#include "platform/signals/Signal.h"

namespace morvi::engine {

template <class... Args, class... Values>
inline void dispatchIfHeard(platform::Signal<Args...>& signal, Values&&... values) {
    if (signal.numListeners() != 0) signal.dispatch(std::forward<Values>(values)...);
}

}  // namespace morvi::engine
