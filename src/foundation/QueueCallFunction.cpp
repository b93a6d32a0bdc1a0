/*
 * Runs queued calls one at a time from static state shared by the whole program. Each frame does
 * one thing: takes the next step from the list, counts its delay down, or runs it. Frames arrive
 * only while the queue is active and has a source, which may be set in either order.
 */
#include "foundation/QueueCallFunction.h"

namespace morvi::foundation {

void QueueCallFunction::_addFunctionCall(std::function<void()> func, std::int32_t delay, const std::string& msg) {
    m_list.emplace_back([f = std::move(func)](const platform::Value*) { f(); }, delay, msg);
}

void QueueCallFunction::_addFunctionCall(std::function<void(const platform::Value&)> func, std::int32_t delay,
                                         const std::string& msg, FunctionCall::Parameter parameter) {
    m_list.emplace_back(
        [f = std::move(func)](const platform::Value* arg) {
            // The callback takes a reference, so a step without a passed argument gets this shared
            // null value.
            static const platform::Value none;
            f(arg ? *arg : none);
        },
        delay, msg, std::move(parameter));
}

void QueueCallFunction::_activate() {
    // The connected check keeps a second call from subscribing twice, which would count delays at
    // double speed. Without a source only the flag is set, and _setFrameSource connects later.
    if (!m_frameHandler.connected() && m_frameSource) m_frameHandler = m_frameSource->enterFrame().connect([] { o_onFrame(); });
    m_updating = true;
}

void QueueCallFunction::_deactivate() {
    m_frameHandler.disconnect();
    m_updating = false;
}

// Runs one step at once, whatever delay it has left; an empty queue does nothing.
void QueueCallFunction::_executeCurrentFunction() {
    if (!m_current) {
        if (m_list.empty()) return;
        m_current = std::move(m_list.front());
        m_list.pop_front();
    }
    o_run();
}

void QueueCallFunction::_setFrameSource(platform::Stage* stage) {
    m_frameHandler.disconnect();
    m_frameSource = stage;
    if (m_updating && m_frameSource) m_frameHandler = m_frameSource->enterFrame().connect([] { o_onFrame(); });
}

void QueueCallFunction::_clear() {
    _deactivate();
    m_frameSource = nullptr;
    m_list.clear();
    m_current.reset();
}

// Taking a step uses a frame of its own. With delay 2, frame 1 takes it, frames 2 and 3 count down
// and frame 4 runs it.
void QueueCallFunction::o_onFrame() {
    if (m_current && m_current->_delay == 0) {
        o_run();
    } else if (m_current) {
        --m_current->_delay;
    } else if (!m_list.empty()) {
        m_current = std::move(m_list.front());
        m_list.pop_front();
    }
}

void QueueCallFunction::o_run() {
    // Cleared first: the call may add steps or (de)activate the queue.
    FunctionCall call = m_current->_clone();
    m_current.reset();
    platform::Value argument;
    bool pass = false;
    // A producer's result is passed even when it counts as false; only a plain value is tested for
    // truth.
    if (auto* producer = std::get_if<std::function<platform::Value()>>(&call._parameter)) {
        if (*producer) {
            argument = (*producer)();
            pass = true;
        }
    } else if (auto* value = std::get_if<platform::Value>(&call._parameter)) {
        if (value->truthy()) {
            argument = *value;
            pass = true;
        }
    }
    call._func(pass ? &argument : nullptr);
}

}  // namespace morvi::foundation
