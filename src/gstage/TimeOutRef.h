#pragma once
// A caller's handle to a pending timeout: current from the add until the
// timeout fires, is removed or cleared; after that it reaches nothing.

#include <cstdint>

#include "gstage/TimeOutElement.h"

namespace morvi::gstage {

class TimeOutRef {
public:
    TimeOutRef() = default;
    explicit TimeOutRef(TimeOutElement* element)
        : m_element(element), m_generation(element != nullptr ? element->generation() : 0) {}

    bool isAlive() const { return m_element != nullptr && m_element->generation() == m_generation; }
    explicit operator bool() const { return isAlive(); }
    // The entry, or none when the handle is empty or stale.
    TimeOutElement* get() const { return isAlive() ? m_element : nullptr; }

private:
    TimeOutElement* m_element = nullptr;
    std::uint32_t m_generation = 0;
};

}  // namespace morvi::gstage
