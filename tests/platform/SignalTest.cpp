/*
 * Pins down what dispatch does when listeners change the signal while it is running. Listeners run
 * in the order added; one added meanwhile waits for the next dispatch, while a removal takes
 * effect at once. The tests capture counters, ids and the signal itself by reference, so each
 * listener acts on the same signal that is calling it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/signals/Signal.h"
#include "support/Joined.h"

using morvi::platform::Signal;
using morvi::platform::SlotId;
using morvi::testsupport::joined;

TEST(Signal, ListenersRunInOrderAdded) {
    Signal<int> s;
    std::vector<std::string> calls;
    s.add([&](int v) { calls.push_back(joined("a", v)); });
    s.add([&](int v) { calls.push_back(joined("b", v)); });
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Signal, AddDuringDispatchTakesEffectAfterIt) {
    Signal<> s;
    int late = 0;
    s.add([&] { s.add([&] { ++late; }); });
    s.dispatch();
    EXPECT_EQ(late, 0);
    s.dispatch();  // the first listener adds another one again
    EXPECT_EQ(late, 1);
    // Two dispatches added one listener each, so with the first there are three. Only the one from
    // the first dispatch has run.
    EXPECT_EQ(s.numListeners(), 3u);
}

TEST(Signal, RemoveDuringDispatchStopsNotYetCalledListener) {
    Signal<> s;
    std::vector<int> calls;
    // Declared ahead of the listener that captures it and filled in by the later add, so the id is
    // known by the time dispatch runs.
    SlotId second = 0;
    s.add([&] {
        calls.push_back(1);
        s.remove(second);
    });
    second = s.add([&] { calls.push_back(2); });
    s.add([&] { calls.push_back(3); });
    s.dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_FALSE(s.has(second));
    EXPECT_FALSE(s.remove(second));
}

TEST(Signal, ListenerMayRemoveItselfAndOnceRunsOnce) {
    Signal<> s;
    int self = 0, once = 0;
    SlotId id = 0;
    id = s.add([&] {
        ++self;
        s.remove(id);
    });
    s.addOnce([&] {
        ++once;
        // The first listener has removed itself by now and this one was taken out before its call,
        // so the inner dispatch finds nobody. Were it still listed, it would call itself without
        // end.
        s.dispatch();  // re-entrant: the once listener is already gone
    });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, RemoveAllDuringDispatchStopsTheRest) {
    Signal<> s;
    int after = 0;
    s.add([&] { s.removeAll(); });
    s.add([&] { ++after; });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, OwnerMayBeDestroyedByItsListener) {
    auto owned = std::make_unique<Signal<>>();
    int later = 0;
    // This destroys the signal while its dispatch is still on the stack, so dispatch may not touch
    // the signal's own members after the call returns.
    owned->add([&] { owned.reset(); });
    owned->add([&] { ++later; });
    owned->dispatch();
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(later, 0);
}
