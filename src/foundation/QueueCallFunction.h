#pragma once
// The frame-paced queue of start-up calls: first in, first out, each run a
// given number of frames after the one before it. It counts on the platform
// stage's own frame event, so muting or disposing the hub does not stop it.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "foundation/FunctionCall.h"
#include "platform/runtime/Stage.h"

namespace morvi::foundation {

class QueueCallFunction {
public:
    QueueCallFunction() = delete;

    // Without argument.
    static void _addFunctionCall(std::function<void()> func, std::int32_t delay, const std::string& msg);
    // With an argument, passed only when it counts as true; a function
    // parameter is called when its step runs and its result passed.
    static void _addFunctionCall(std::function<void(const platform::Value&)> func, std::int32_t delay,
                                 const std::string& msg, FunctionCall::Parameter parameter);
    static void _activate();
    static void _deactivate();
    static void _executeCurrentFunction();

    // Where the frames come from: the platform stage (null detaches).
    static void _setFrameSource(platform::Stage* stage);
    // Drops every step and the frame source; for a fresh run of the start-up.
    static void _clear();

private:
    static void o_onFrame();
    static void o_run();

    static inline std::deque<FunctionCall> m_list;
    static inline std::optional<FunctionCall> m_current;
    static inline bool m_updating = false;
    static inline platform::Stage* m_frameSource = nullptr;
    static inline platform::Connection m_frameHandler;
};

}  // namespace morvi::foundation
