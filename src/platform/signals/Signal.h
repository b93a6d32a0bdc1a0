#pragma once
// Typed observer. Listeners run in the order they were added. A listener added
// while the signal dispatches is first called by the next dispatch; one removed
// while it dispatches is not called any more, even by the dispatch under way.
// A listener may destroy the object that owns the signal: the dispatch then
// stops, calling nobody further. `connect` hands back a Connection that
// removes its listener when it is destroyed; `relay` forwards one signal to
// another for as long as its connection is held.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/signals/Connection.h"

namespace morvi::platform {

template <class... Args>
class Signal;

template <class... From, class... To>
[[nodiscard]] Connection relay(Signal<From...>& from, Signal<To...>& to);

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() : m_impl(std::make_shared<Impl>()) {}
    ~Signal() { m_impl->removeAll(); }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Slot slot) { return o_connection(m_impl->add(std::move(slot), false)); }
    // Ended before its first call.
    [[nodiscard]] Connection connectOnce(Slot slot) { return o_connection(m_impl->add(std::move(slot), true)); }

    SlotId add(Slot slot) { return m_impl->add(std::move(slot), false); }
    // Removed before its first call.
    SlotId addOnce(Slot slot) { return m_impl->add(std::move(slot), true); }
    // false when the id is not (or no longer) listening.
    bool remove(SlotId id) { return m_impl->remove(id); }
    void removeAll() { m_impl->removeAll(); }
    bool has(SlotId id) const { return m_impl->find(id) != nullptr; }
    std::size_t numListeners() const { return m_impl->live; }

    void dispatch(Args... args) { Impl::dispatch(m_impl, std::forward<Args>(args)...); }

private:
    struct Entry {
        SlotId id;  // 0: removed, waiting for compaction
        std::shared_ptr<Slot> slot;
        bool once;
    };
    struct Impl {
        std::vector<Entry> entries;
        SlotId nextId = 1;
        std::size_t live = 0;
        int depth = 0;

        SlotId add(Slot slot, bool once) {
            const SlotId id = nextId++;
            entries.push_back(Entry{id, std::make_shared<Slot>(std::move(slot)), once});
            ++live;
            return id;
        }
        Entry* find(SlotId id) {
            if (id == 0) return nullptr;
            for (auto& e : entries)
                if (e.id == id) return &e;
            return nullptr;
        }
        const Entry* find(SlotId id) const { return const_cast<Impl*>(this)->find(id); }
        bool remove(SlotId id) {
            Entry* e = find(id);
            if (!e) return false;
            e->id = 0;
            --live;
            if (depth == 0) compact();
            return true;
        }
        void removeAll() {
            for (auto& e : entries) e.id = 0;
            live = 0;
            if (depth == 0) compact();
        }
        void compact() {
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
        }
        // Static so that a relay can dispatch a signal it holds only weakly.
        static void dispatch(std::shared_ptr<Impl> keep, Args... args) {
            Impl& impl = *keep;
            const std::size_t count = impl.entries.size();
            ++impl.depth;
            struct DepthGuard {
                Impl& impl;
                ~DepthGuard() {
                    if (--impl.depth == 0) impl.compact();
                }
            } guard{impl};
            for (std::size_t i = 0; i < count && i < impl.entries.size(); ++i) {
                if (impl.entries[i].id == 0) continue;
                if (impl.entries[i].once) impl.remove(impl.entries[i].id);
                // Held here so that the listener may remove itself safely.
                std::shared_ptr<Slot> slot = impl.entries[i].slot;
                (*slot)(args...);
            }
        }
    };
    static constexpr Connection::Ops kOps{
        [](void* state, SlotId id) { return static_cast<Impl*>(state)->remove(id); },
        [](const void* state, SlotId id) { return static_cast<const Impl*>(state)->find(id) != nullptr; },
    };
    Connection o_connection(SlotId id) { return Connection(std::weak_ptr<void>(m_impl), &kOps, id); }

    template <class... From, class... To>
    friend Connection relay(Signal<From...>& from, Signal<To...>& to);

    std::shared_ptr<Impl> m_impl;
};

// `to` dispatches whenever `from` does, with the same arguments, or with none
// when `to` takes none. Either signal may end first.
template <class... From, class... To>
Connection relay(Signal<From...>& from, Signal<To...>& to) {
    static_assert(sizeof...(To) == 0 || std::is_same_v<Signal<From...>, Signal<To...>>,
                  "a relay forwards the same arguments or none");
    std::weak_ptr<typename Signal<To...>::Impl> target = to.m_impl;
    return from.connect([target](From... args) {
        if (auto keep = target.lock()) {
            if constexpr (sizeof...(To) == 0)
                Signal<To...>::Impl::dispatch(std::move(keep));
            else
                Signal<To...>::Impl::dispatch(std::move(keep), std::forward<From>(args)...);
        }
    });
}

}  // namespace morvi::platform
