#pragma once
// A stage input callback with an identity, so that the one added can be
// removed again: copies compare equal, two callbacks made apart do not.

#include <functional>
#include <memory>

#include "platform/runtime/StageEvent.h"

namespace morvi::foundation {

class EventCallback {
public:
    using Fn = std::function<void(const platform::StageEvent&)>;

    EventCallback() = default;
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const platform::StageEvent&>>>
    EventCallback(F fn) : m_fn(std::make_shared<Fn>(std::move(fn))) {}

    void operator()(const platform::StageEvent& event) const {
        if (m_fn) (*m_fn)(event);
    }
    explicit operator bool() const { return m_fn != nullptr; }
    bool operator==(const EventCallback& other) const { return m_fn == other.m_fn; }

private:
    std::shared_ptr<Fn> m_fn;
};

}  // namespace morvi::foundation
