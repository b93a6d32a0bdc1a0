#pragma once
// The "any object" that owners hang on tap areas, sheets and timeouts and get
// back in their callbacks: none, or one value of any copyable type. A null
// pointer counts as none. Two user data are the same when they hold the same
// type and equal values (for pointers: the same object).

#include <any>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace morvi::gstage {

class UserData {
public:
    UserData() = default;
    UserData(std::nullptr_t) {}
    template <class T>
        requires(!std::same_as<std::decay_t<T>, UserData> && !std::same_as<std::decay_t<T>, std::nullptr_t>)
    UserData(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_pointer_v<V>) {
            if (value == nullptr) return;
        }
        m_value = std::forward<T>(value);
        m_equals = &o_equals<V>;
    }

    bool has() const { return m_value.has_value(); }
    // The value when it is a T, else null.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&m_value);
    }
    // The value when it is a T, else the fallback.
    template <class T>
    T as(T fallback = T{}) const {
        const T* v = get<T>();
        return v ? *v : fallback;
    }
    const std::any& any() const { return m_value; }

    bool operator==(const UserData& other) const {
        if (!has() || !other.has()) return has() == other.has();
        return m_value.type() == other.m_value.type() && m_equals(m_value, other.m_value);
    }

private:
    template <class V>
    static bool o_equals(const std::any& a, const std::any& b) {
        if constexpr (std::equality_comparable<V>) {
            return *std::any_cast<V>(&a) == *std::any_cast<V>(&b);
        } else {
            return false;
        }
    }

    std::any m_value;
    bool (*m_equals)(const std::any&, const std::any&) = nullptr;
};

}  // namespace morvi::gstage
