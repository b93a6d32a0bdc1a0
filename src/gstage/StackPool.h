#pragma once
// A stack of prebuilt objects of one kind. All are built up front; when every
// one is out the pool builds a whole growth step more (a step of 0 or less
// never grows, and then an empty pool refuses). Objects come back cleaned and
// the one given back last is the next one handed out. The pool owns its
// objects for its whole life and never destroys one early.
//
// Nothing checks what comes back: an object given back twice is handed out
// twice, as callers have always been trusted to give each back once. The
// pool's own memory stays sound either way, since the stack only points at
// the objects it owns.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {

template <class T>
    requires requires(T& t) { t._clean(); }
class StackPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // Builds size objects with the factory (default: T's default constructor).
    StackPool(std::int32_t size, std::int32_t growthStep, Factory factory = {})
        : m_growthStep(growthStep), m_factory(o_orDefault(std::move(factory))) {
        o_build(size);
    }
    virtual ~StackPool() = default;
    StackPool(const StackPool&) = delete;
    StackPool& operator=(const StackPool&) = delete;

    // The next free object, as it was built or last cleaned.
    T* take() {
        if (m_pointer == size()) {
            if (m_growthStep <= 0) throw platform::IllegalOperationError("pool is empty and does not grow");
            o_build(m_growthStep);
        }
        return m_stack[static_cast<std::size_t>(m_pointer++)];
    }
    // Cleans the object and stacks it on top. None is ignored.
    void giveBack(T* object) {
        if (!object) return;
        if (m_pointer == 0) throw platform::IllegalOperationError("pool got back more than it handed out");
        object->_clean();
        m_stack[static_cast<std::size_t>(--m_pointer)] = object;
    }

    // How many objects the pool holds, and how many are out.
    std::int32_t size() const { return static_cast<std::int32_t>(m_stack.size()); }
    std::int32_t growthStep() const { return m_growthStep; }
    std::int32_t pointer() const { return m_pointer; }

private:
    static Factory o_orDefault(Factory factory) {
        if (factory) return factory;
        if constexpr (std::is_default_constructible_v<T>) {
            return [] { return std::make_unique<T>(); };
        } else {
            throw platform::IllegalOperationError("pool of objects without a default constructor needs a factory");
        }
    }
    void o_build(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            m_owned.push_back(m_factory());
            m_stack.push_back(m_owned.back().get());
        }
    }

    std::int32_t m_growthStep;
    Factory m_factory;
    std::vector<std::unique_ptr<T>> m_owned;
    std::vector<T*> m_stack;  // from the pointer up: the free objects
    std::int32_t m_pointer = 0;
};

}  // namespace morvi::gstage
