/*
 * Steps a TimeOutManager by hand, one _update() per tick, and checks when its callbacks fire, in
 * what order, and what its handles are worth afterwards. Delays are counted in updates, not in
 * real time, so each expectation is an exact tick. A test queues callbacks with _addTimeOut, steps
 * the manager, then reads the log or counter that the callbacks write through captured references.
 */
#include "gstage/TimeOutManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "support/Joined.h"

namespace morvi::gstage {
namespace {

// Runs the manager, writing "u<n>:<name>" for each timeout that fires on the n-th update.
struct Recorder {
    // With -1 as the second argument the manager throws once its 20 entries are taken, so a case
    // may not have more than 20 pending at once.
    TimeOutManager manager{20, -1};
    std::string log;
    int update = 0;

    void add(std::int32_t delay, std::string name) {
        // The callback reads update when it fires, not when it is added, which is how the log gets
        // the firing tick. It holds this, so a Recorder must stay where it is while anything is
        // pending.
        manager._addTimeOut(delay, [this, name] { log += testsupport::joined("u", update, ":", name, " "); });
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the manager runs, so callbacks of the first update log u1.
            ++update;
            manager._update();
        }
    }
};

TEST(TimeOutManager, FiresOnTheUpdateAfterItsDelayNewestFirstOnATie) {
    struct Step {
        std::int32_t delay;  // < 0: run -delay updates instead of adding
        const char* name;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* expected;
    };
    // A delay of n fires on update n + 1 after its add. In the idle case 3 + 10 updates pass
    // before b is added, so its delay of 1 gives 13 + 2 = u15.
    const std::vector<Case> cases = {
        {"delay 3 waits three updates", {{3, "f"}, {-5, ""}}, "u4:f "},
        {"delay 0 fires on the next update", {{0, "f"}, {-2, ""}}, "u1:f "},
        {"same tick: the one added last first", {{5, "a"}, {5, "b"}, {-7, ""}}, "u6:b u6:a "},
        {"earlier due tick first", {{5, "a"}, {2, "b"}, {-7, ""}}, "u3:b u6:a "},
        // The clock stands while nothing is pending: b counts from its own add.
        {"idle updates do not count", {{2, "a"}, {-3, ""}, {-10, ""}, {1, "b"}, {-3, ""}}, "u3:a u15:b "},
        {"added later but due sooner", {{4, "a"}, {-2, ""}, {1, "b"}, {-5, ""}}, "u4:b u5:a "},
    };
    for (const Case& c : cases) {
        Recorder r;
        for (const Step& s : c.steps) {
            if (s.delay < 0) r.run(-s.delay);
            else r.add(s.delay, s.name);
        }
        EXPECT_EQ(r.log, c.expected) << c.what;
    }
}

TEST(TimeOutManager, ATimeoutAddedFromACallbackWaitsForTheNextUpdate) {
    TimeOutManager m(20, -1);
    std::string log;
    m._addTimeOut(0, [&] {
        // The inner timeout is due at once, yet the running update must not pick it up; otherwise
        // a callback that adds itself again with delay 0 would keep the update from ending.
        log += "f,";
        m._addTimeOut(0, [&] { log += "g,"; });
    });
    m._update();
    EXPECT_EQ(log, "f,");
    m._update();
    EXPECT_EQ(log, "f,g,");
}

TEST(TimeOutManager, UserDataZeroIsPassedAndNoneCallsWithoutArguments) {
    TimeOutManager m(5, 1);
    std::vector<int> got;
    int plain = 0;
    TimeOutRef withZero = m._addTimeOut<int>(0, [&](int v) { got.push_back(v); }, 0);
    m._addTimeOut(0, [&] { ++plain; });
    // The fallback is -1, so reading 0 proves that the value was stored and not taken for "no
    // data".
    EXPECT_EQ(withZero.get()->_userData.as<int>(-1), 0);
    EXPECT_TRUE(withZero.get()->_userData.has());
    m._update();
    EXPECT_EQ(got, std::vector<int>{0});
    EXPECT_EQ(plain, 1);
    EXPECT_FALSE(withZero) << "a fired timeout's handle goes stale";
}

TEST(TimeOutManager, ClearDropsEverythingAndRestartsTheClock) {
    TimeOutManager m(20, -1);
    int called = 0;
    m._addTimeOut(0, [] {});
    m._update();
    m._addTimeOut(5, [] {});
    m._update();
    EXPECT_EQ(m.clock(), 2);
    // Together with the delay of 5 still pending, four timeouts are dropped by the clear.
    for (int d : {1, 2, 3}) m._addTimeOut(d, [&] { ++called; });
    m._clear();
    EXPECT_EQ(m.clock(), 0);
    EXPECT_EQ(m.pending(), 0);
    // Ten updates outlast every dropped delay. With nothing pending they also leave the clock at
    // 0, which the total delay of 0 + 1 below depends on.
    for (int i = 0; i < 10; ++i) m._update();
    EXPECT_EQ(called, 0);
    TimeOutRef after = m._addTimeOut(1, [&] { ++called; });
    EXPECT_EQ(after.get()->_totalDelay, 1) << "counts from clock 0";
    m._update();
    m._update();
    EXPECT_EQ(called, 1);
}

TEST(TimeOutManager, AManagerThatDoesNotGrowHoldsItsSizeAndRefusesMore) {
    TimeOutManager m(20, -1);
    for (int i = 0; i < 20; ++i) m._addTimeOut(i, [] {});
    EXPECT_EQ(m.pending(), 20);
    // The refused add must fail before it changes anything: the count is still 20 afterwards.
    EXPECT_THROW(m._addTimeOut(0, [] {}), platform::IllegalOperationError);
    EXPECT_EQ(m.pending(), 20);

    TimeOutManager growing(1, 2);
    for (int i = 0; i < 4; ++i) growing._addTimeOut(0, [] {});
    EXPECT_EQ(growing.pending(), 4);
}

TEST(TimeOutManager, RemovedTimeoutsNeverRunAndStaleHandlesReachNothing) {
    TimeOutManager m(1, -1);
    std::string log;
    TimeOutRef a = m._addTimeOut(1, [&] { log += "a,"; });
    m._removeTimeOut(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(m.pending(), 0);
    // The only entry is used again: the old handle must not remove the new timeout.
    TimeOutRef b = m._addTimeOut(1, [&] { log += "b,"; });
    m._removeTimeOut(a);
    TimeOutManager other(1, -1);
    // The handle b belongs to m, so another manager must leave it alone; b still fires on m's
    // second update.
    other._removeTimeOut(b);  // not its entry
    m._update();
    m._update();
    EXPECT_EQ(log, "b,");
    EXPECT_TRUE(other.pending() == 0);
}

TEST(TimeOutManager, ACallbackMayRemoveOrClearTimeoutsOfItsOwnManager) {
    TimeOutManager m(5, -1);
    std::string log;
    TimeOutRef victim = m._addTimeOut(0, [&] { log += "victim,"; });
    // Declared ahead of the add so that the lambda can capture it. It is filled when _addTimeOut
    // returns, before the update in which the lambda reads it.
    TimeOutRef self;
    // Same tick, added last: fires first, and takes out the one due after it.
    self = m._addTimeOut(0, [&] {
        log += "remover,";
        m._removeTimeOut(self);  // itself, firing: ignored
        m._removeTimeOut(victim);
    });
    m._update();
    EXPECT_EQ(log, "remover,");
    EXPECT_EQ(m.pending(), 0);

    log.clear();
    // The clear drops the pending delay of 1 and sets the clock to 0 in mid-update. The timeout
    // added right after it counts from that new 0 and fires on the next update.
    m._addTimeOut(0, [&] {
        log += "clearer,";
        m._clear();
        m._addTimeOut(0, [&] { log += "after,"; });
    });
    m._addTimeOut(1, [&] { log += "dropped,"; });
    m._update();
    EXPECT_EQ(m.clock(), 0) << "the clear inside the tick restarts the clock";
    m._update();
    m._update();
    EXPECT_EQ(log, "clearer,after,");
    EXPECT_EQ(m.pending(), 0);
}

}  // namespace
}  // namespace morvi::gstage
