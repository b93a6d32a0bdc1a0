#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

using morvi::platform::Connection;
using morvi::platform::ConnectionList;
using morvi::platform::Signal;

TEST(Connection, DisconnectsWhenDestroyedAndAMovedFromOneHoldsNothing) {
    Signal<int> s;
    int sum = 0;
    Connection kept;
    {
        Connection c = s.connect([&](int v) { sum += v; });
        s.dispatch(1);
        kept = std::move(c);
        EXPECT_FALSE(c.connected());
        c.disconnect();  // the moved-from one leaves the listener alone
    }
    s.dispatch(2);
    EXPECT_EQ(sum, 3);
    EXPECT_TRUE(kept.connected());
    // Assigning over a connection ends the listener it held.
    kept = s.connect([&](int v) { sum += 100 * v; });
    s.dispatch(1);
    EXPECT_EQ(sum, 103);
    kept = Connection();
    s.dispatch(1);
    EXPECT_EQ(sum, 103);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Connection, MayOutliveItsSignal) {
    Connection c;
    {
        Signal<> s;
        c = s.connect([] {});
    }
    EXPECT_FALSE(c.connected());
    c.disconnect();
    // A signal destroyed by its own listener while the connection ends in it.
    auto owned = std::make_unique<Signal<>>();
    Connection self;
    self = owned->connect([&] {
        owned.reset();
        self.disconnect();
    });
    owned->dispatch();
    EXPECT_EQ(owned, nullptr);
    EXPECT_FALSE(self.connected());
}

TEST(Connection, EndedDuringADispatchIsNotCalledAnyMore) {
    Signal<> s;
    std::vector<int> calls;
    Connection second;
    Connection first = s.connect([&] {
        calls.push_back(1);
        second.disconnect();
        first.disconnect();  // a listener may end its own connection
    });
    second = s.connect([&] { calls.push_back(2); });
    Connection third = s.connect([&] { calls.push_back(3); });
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(s.numListeners(), 1u);
}

TEST(Connection, OnceRunsOnceAndThenIsNotConnected) {
    Signal<> s;
    int once = 0;
    Connection c = s.connectOnce([&] {
        ++once;
        s.dispatch();  // re-entrant: already gone
    });
    EXPECT_TRUE(c.connected());
    s.dispatch();
    s.dispatch();
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(c.connected());
    // Its id is never handed out again, so ending it late touches no other listener.
    int other = 0;
    Connection d = s.connect([&] { ++other; });
    c.disconnect();
    s.dispatch();
    EXPECT_EQ(other, 1);
}

TEST(Connection, RelayForwardsTheArgumentsOrNoneWhileHeld) {
    Signal<const std::string&> from;
    Signal<const std::string&> same;
    Signal<> bare;
    std::vector<std::string> calls;
    Connection a = same.connect([&](const std::string& v) { calls.push_back("same " + v); });
    Connection b = bare.connect([&] { calls.push_back("bare"); });
    ConnectionList relays;
    relays += relay(from, same);
    relays += relay(from, bare);
    from.dispatch("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"same x", "bare"}));
    relays.clear();
    from.dispatch("y");
    EXPECT_EQ(calls.size(), 2u);
    // The target may end before the relay.
    {
        auto target = std::make_unique<Signal<>>();
        Connection r = relay(from, *target);
        target.reset();
        from.dispatch("z");
    }
    EXPECT_EQ(from.numListeners(), 0u);
}
