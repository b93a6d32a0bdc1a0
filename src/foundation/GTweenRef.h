#pragma once
// A caller's handle to a tween of a GTweenManager. It is current from hand-out
// until the manager recycles the tween; after that the pooled object may
// belong to another caller, so the handle goes stale and reaches nothing.
// Late housekeeping through a stale handle (_remove, _reset, setPause) does
// nothing; anything else through operator-> is a programming error.
// A handle must not be used once its manager is disposed or destroyed.

#include <cstdint>

#include "foundation/GTween.h"

namespace morvi::foundation {

class GTweenRef {
public:
    GTweenRef() = default;
    // Current for the tween's present use.
    explicit GTweenRef(GTween* tween) : m_tween(tween), m_generation(tween != nullptr ? tween->generation() : 0) {}

    bool isAlive() const { return m_tween != nullptr && m_tween->generation() == m_generation; }
    explicit operator bool() const { return isAlive(); }

    // The tween, or none when the handle is empty or stale.
    GTween* get() const { return isAlive() ? m_tween : nullptr; }
    GTween* operator->() const;

    void _remove(bool callBackComepleted = false) const;
    void _reset() const;
    void setPause(bool pause) const;

private:
    GTween* m_tween = nullptr;
    std::uint32_t m_generation = 0;
};

}  // namespace morvi::foundation
