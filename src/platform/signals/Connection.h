#pragma once
// One listener's hold on a signal: destroying it (or calling disconnect)
// removes the listener. It keeps only a weak pointer to the signal's state, so
// it may outlive its signal, and a moved-from connection holds nothing.
// Declare a connection after what its listener uses, so it ends first.

#include <cstdint>
#include <memory>
#include <utility>

namespace morvi::platform {

using SlotId = std::uint64_t;

class Connection {
public:
    // What a signal's state lets a connection do, without its argument types.
    struct Ops {
        bool (*remove)(void* state, SlotId id);
        bool (*has)(const void* state, SlotId id);
    };

    Connection() = default;
    Connection(std::weak_ptr<void> state, const Ops* ops, SlotId id) : m_state(std::move(state)), m_ops(ops), m_id(id) {}
    ~Connection() { disconnect(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept
        : m_state(std::move(other.m_state)), m_ops(other.m_ops), m_id(std::exchange(other.m_id, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            m_state = std::move(other.m_state);
            m_ops = other.m_ops;
            m_id = std::exchange(other.m_id, 0);
        }
        return *this;
    }

    void disconnect() {
        const SlotId id = std::exchange(m_id, 0);
        if (id == 0) return;
        if (std::shared_ptr<void> state = m_state.lock()) m_ops->remove(state.get(), id);
        m_state.reset();
    }
    // false once disconnected, after a once-listener ran, or when the signal is gone.
    bool connected() const {
        if (m_id == 0) return false;
        const std::shared_ptr<void> state = m_state.lock();
        return state && m_ops->has(state.get(), m_id);
    }

private:
    std::weak_ptr<void> m_state;
    const Ops* m_ops = nullptr;
    SlotId m_id = 0;
};

}  // namespace morvi::platform
