/*
 * Drives a HeadlessRuntime by hand and checks the order and timing of what it delivers. Its clock
 * moves only with step(), by one frame length each time, so the times in the tests are exact.
 * Input, timers and the frame event run inside a step, in that order. Errors, lifecycle events and
 * web addresses have tests of their own. The last two tests compare background work done inside
 * the call with work handed to a pool, which needs real waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/HeadlessRuntime.h"

using morvi::platform::HeadlessRuntime;
using morvi::platform::StageEvent;

TEST(HeadlessRuntime, EachFrameDeliversInputThenTimersThenTheFrameEvent) {
    HeadlessRuntime rt;
    std::vector<std::string> order;
    rt.stage().inputCapture().add([&](const StageEvent& e) { order.push_back("capture " + e.type); });
    rt.stage().events("mouseDown").add([&](const StageEvent& e) { order.push_back("stage " + e.type); });
    rt.stage().enterFrame().add([&] { order.push_back("frame"); });
    // The frame listener is added before the timer, so the expected order comes from the step and
    // not from the order of registration.
    rt.setTimeout(0, [&] { order.push_back("timer"); });
    rt.pointerDown(1, 2);
    rt.step();
    EXPECT_EQ(order, (std::vector<std::string>{"capture mouseDown", "stage mouseDown", "timer", "frame"}));
}

TEST(HeadlessRuntime, ClockMovesOnlyWhenSteppedAndTimersFireOnTheirFrame) {
    HeadlessRuntime rt;
    EXPECT_EQ(rt.getTimer(), 0);
    std::vector<std::int64_t> firedAt;
    rt.setTimeout(50, [&] { firedAt.push_back(rt.getTimer()); });
    rt.setTimeout(60, [&] { firedAt.push_back(rt.getTimer()); });
    auto cleared = rt.setTimeout(30, [&] { firedAt.push_back(-1); });
    EXPECT_TRUE(rt.clearTimeout(cleared));
    EXPECT_FALSE(rt.clearTimeout(cleared));
    rt.step();  // 25
    EXPECT_TRUE(firedAt.empty());
    rt.step();  // 50
    rt.step();  // 75
    // A timer fires on the first frame at or after its time. Frames come every 25 ms, so the one
    // for 50 is exact and the one for 60 waits until 75.
    EXPECT_EQ(firedAt, (std::vector<std::int64_t>{50, 75}));
    EXPECT_EQ(rt.frameCount(), 3u);
    // The wall clock has a fixed start and advances by the same 75 ms as getTimer().
    EXPECT_DOUBLE_EQ(rt.wallClock(), 1798761600000.0 + 75);
}

TEST(HeadlessRuntime, TimerSetByATimerWaitsForALaterFrame) {
    HeadlessRuntime rt;
    int inner = 0;
    // If the inner timer could run in the same frame, a timer that keeps setting itself again with
    // delay 0 would never let the frame end.
    rt.setTimeout(0, [&] { rt.setTimeout(0, [&] { ++inner; }); });
    rt.step();
    EXPECT_EQ(inner, 0);
    rt.step();
    EXPECT_EQ(inner, 1);
}

TEST(HeadlessRuntime, OneFramePerSecondWhenTheRateDrops) {
    HeadlessRuntime rt;
    rt.stage().frameRate(1);
    rt.step();
    // One step lasts 1000 divided by the frame rate: 1000 ms at rate 1, then 25 ms at rate 40,
    // which gives 1025.
    EXPECT_EQ(rt.getTimer(), 1000);
    rt.stage().frameRate(40);
    rt.step();
    EXPECT_EQ(rt.getTimer(), 1025);
}

TEST(HeadlessRuntime, AnErrorEscapingAFrameGoesToTheErrorEventOrEndsTheRun) {
    HeadlessRuntime rt;
    int frames = 0;
    rt.stage().enterFrame().add([&] {
        if (++frames == 2) throw std::runtime_error("bad frame");
    });
    std::string seen;
    auto id = rt.uncaughtError.add([&](const std::string& what) { seen = what; });
    // The second frame throws, the listener takes the message, and the third frame still runs.
    rt.step(3);
    EXPECT_EQ(seen, "bad frame");
    EXPECT_FALSE(rt.exitRequested());
    rt.uncaughtError.remove(id);
    // Set back to 1 so that the very next frame throws again, now without a listener. The count
    // stays at 2 afterwards, so the other four of the five steps ran no frame.
    frames = 1;
    rt.step(5);  // nobody handles it: the run ends with 1
    EXPECT_TRUE(rt.exitRequested());
    EXPECT_EQ(rt.exitCode(), 1);
    EXPECT_EQ(frames, 2);
}

TEST(HeadlessRuntime, LifecycleEventsAndClose) {
    HeadlessRuntime rt;
    std::vector<std::string> got;
    rt.deactivate.add([&] { got.push_back("deactivate"); });
    rt.activate.add([&] { got.push_back("activate"); });
    rt.exiting.add([&] { got.push_back("exiting"); });
    rt.simulateDeactivate();
    rt.simulateActivate();
    rt.simulateClose();
    rt.run(100, false);
    EXPECT_EQ(got, (std::vector<std::string>{"deactivate", "activate", "exiting"}));
    EXPECT_TRUE(rt.exitRequested());
    EXPECT_EQ(rt.exitCode(), 0);
    // The close was requested before run(), so only one of the 100 frames takes place.
    EXPECT_EQ(rt.frameCount(), 1u);
}

TEST(HeadlessRuntime, OnlyWebAddressesAreOpened) {
    HeadlessRuntime rt;
    EXPECT_TRUE(rt.openUrl("https://example.org/morvi"));
    EXPECT_TRUE(rt.openUrl("HTTP://example.org"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x",
                            "https://a b", "ftp://x", "-n https://x", ""})
        EXPECT_FALSE(rt.openUrl(bad)) << bad;
    EXPECT_EQ(rt.openedUrls().size(), 2u);
}

namespace {

// A runtime whose background work goes to the worker pool, as a window's does.
class PooledRuntime : public HeadlessRuntime {
public:
    PooledRuntime() { useWorkers(); }
};

}  // namespace

TEST(HeadlessRuntime, BackgroundWorkRunsInsideTheCallOnTheVirtualClock) {
    HeadlessRuntime rt;
    std::vector<std::string> order;
    // The id 0 says that nothing is left to cancel: work and completion have both run before the
    // call returns.
    EXPECT_EQ(rt.runInBackground([&] { order.push_back("work"); }, [&] { order.push_back("done"); }), 0u);
    order.push_back("after");
    EXPECT_EQ(order, (std::vector<std::string>{"work", "done", "after"}));
}

TEST(HeadlessRuntime, PooledWorkEndsOnTheGameThreadInALaterFrameUnlessCancelled) {
    PooledRuntime rt;
    // Atomic because worker threads count it up; the done list needs no such care, as completions
    // run on the thread that steps the runtime.
    std::atomic<int> worked{0};
    std::vector<int> done;
    const auto kept = rt.runInBackground([&] { ++worked; }, [&] { done.push_back(1); });
    const auto cancelled = rt.runInBackground([&] {
        // The pause makes it likely that the cancel below arrives while this work is still
        // running.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++worked;
    }, [&] { done.push_back(2); });
    ASSERT_NE(kept, 0u);
    EXPECT_TRUE(done.empty());  // never inside the call
    // Cancelling waits for the work, so what it uses may go at once.
    EXPECT_TRUE(rt.cancelBackground(cancelled));
    EXPECT_FALSE(rt.cancelBackground(cancelled));
    // Real threads need real time, so this steps until the completion arrives, but gives up after
    // 400 rounds of 5 ms, about two seconds.
    for (int i = 0; i < 400 && done.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rt.step();
    }
    // The cancelled work still counts, since only its completion is dropped.
    EXPECT_EQ(worked.load(), 2);
    EXPECT_EQ(done, (std::vector<int>{1}));
    EXPECT_FALSE(rt.cancelBackground(kept));
}
