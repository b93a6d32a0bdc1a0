/*
 * Drives tweens by calling the manager's `_update` by hand, one call per tick, and checks what
 * reaches a recording target and when callbacks run. The manager hands tweens out of a pool, keeps
 * them in a linked list and walks it from newest to oldest. A removal request or auto-removal only
 * flags a tween; the walk recycles it when it next reaches it, and handles to it then go stale.
 * Many tests depend on that order and on the one-walk delay, so their update counts are exact.
 */
#include "foundation/GTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/EaseFunction.h"
#include "foundation/GTweenManager.h"
#include "RecordingTarget.h"
#include "foundation/GTweenRef.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {
namespace {

using FakeTarget = test::RecordingTarget;

void updates(GTweenManager& m, int n) {
    for (int i = 0; i < n; ++i) m._update();
}

// Reaches just half of the change at t = d. A tween that used its curve for the last tick would
// stop short, which makes this function a probe for exact ends.
double halfway(double t, double b, double c, double d) { return b + c * (t / d) * 0.5; }

TEST(GTweenTest, DurationOneWritesExactEndsAndRunsBothCallbacksOnTheFirstUpdate) {
    GTweenManager m;
    FakeTarget t;
    t.vx = 3.5, t.vy = -2, t.va = 0.25, t.vsx = 2, t.vsy = 3, t.vr = 1;
    // The last argument asks for automatic removal at the end, which is why the handle is dead
    // after the second update.
    GTweenRef tw = m._getGTween(&t, 1, true);
    tw->_activatedXY(10.9, -20.9);
    tw->_activatedScale(0.3, 0.7);
    tw->_activatedAlpha(0.9);
    tw->_activatedRotation(3.1);
    tw->_activatedCustomTime();
    tw->_setEaseCustom(&halfway);  // never used for the last tick
    std::string calls;
    tw->_callBackAnimationCompleted([&] { calls += "cycle,"; });
    tw->_callBackTweenFinishOnce([&] { calls += "finish,"; });
    EXPECT_EQ(t.writes, 0);

    m._update();
    // The order in which one tick writes: position, scale, alpha, rotation, then the custom time.
    EXPECT_EQ(t.order, "xyXYarc");
    EXPECT_EQ(t.vx, 10);
    EXPECT_EQ(t.vy, -20);
    EXPECT_EQ(t.vsx, 0.3);
    EXPECT_EQ(t.vsy, 0.7);
    EXPECT_EQ(t.va, 0.9);
    EXPECT_EQ(t.vr, 3.1);
    EXPECT_EQ(t.vct, 1);
    EXPECT_EQ(calls, "cycle,finish,");
    EXPECT_TRUE(tw.isAlive());  // flagged; recycled by the next walk
    EXPECT_EQ(m._totalTweens(), 1);

    m._update();
    EXPECT_FALSE(tw.isAlive());
    EXPECT_EQ(m._totalTweens(), 0);
    // Still the seven writes of the first update: the walk that recycles a tween does not write
    // its target again.
    EXPECT_EQ(t.writes, 7);
}

TEST(GTweenTest, FirstDelayOnlyCountsThenTheFirstStepIsWritten) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 4);
    tw->_activatedXY(100, 0);
    tw->_setEaseNone();
    tw->_delayFirstTime = 3;
    // Three updates use up the delay without a write. The fourth is tick 1 of 4 and gives 25, so
    // the whole run takes 3 + 4 = 7 updates.
    updates(m, 3);
    EXPECT_EQ(t.writes, 0);
    m._update();
    EXPECT_EQ(t.vx, 25);
    updates(m, 3);
    EXPECT_EQ(t.vx, 100);
    // Without auto-removal an ended tween stays with the manager, so its fields can still be read
    // through the handle.
    EXPECT_TRUE(tw->m_tweenCompleted);
}

TEST(GTweenTest, SineOutOfDurationTwo) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 2);
    tw->_activatedXY(100, 0);
    m._update();
    // With no ease set, a tween follows the sine-out curve: 100 * sin(pi/4) at half time.
    EXPECT_EQ(t.vx, 70.71067811865474);
    m._update();
    EXPECT_EQ(t.vx, 100);
}

TEST(GTweenTest, EaseIdsGiveTheirProgress) {
    struct Case {
        std::int32_t ease;
        EaseFunction::EaseFn custom;
        double progress;  // at tick 1 of 4
    };
    const double u = 0.25;
    const Case cases[] = {
        {0, nullptr, std::sin(u * 1.5707963267948966)},
        {1, nullptr, u},
        {2, nullptr, 1 - std::cos(u * 1.5707963267948966)},
        {3, nullptr, u * u * u * u * u},
        {-1, &halfway, 0.125},
        {-1, &EaseFunction::easeOutCubic, EaseFunction::easeOutCubic(1, 0, 1, 4)},
        {7, nullptr, u},  // unused ids run straight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ease);
        GTweenManager m;
        FakeTarget t;
        GTweenRef tw = m._getGTween(&t, 4);
        tw->_activatedAlpha(3);  // from 1: value = 1 + 2p
        // In rows with a function, -1 serves just as the trace label; `_ease` is written directly
        // for the others.
        if (c.custom != nullptr)
            tw->_setEaseCustom(c.custom);
        else
            tw->_ease = c.ease;
        m._update();
        EXPECT_DOUBLE_EQ(t.va, 1 + 2 * c.progress);
        updates(m, 3);
        // Holds for `halfway` too, although that curve would end at 1 + 2 * 0.5 = 2: the last tick
        // writes the end value itself.
        EXPECT_EQ(t.va, 3);
    }
}

TEST(GTweenTest, PositionsAreCutTowardZero) {
    struct Case {
        double from, to;
        std::int32_t start, end;
    };
    // The third case crosses zero: 0.99 and -0.99 both become 0, where rounding down would turn
    // the second into -1.
    for (const Case& c : {Case{10.7, 3.9, 10, 3}, Case{-10.7, -3.9, -10, -3}, Case{0.99, -0.99, 0, 0}}) {
        SCOPED_TRACE(c.from);
        GTweenManager m;
        FakeTarget t;
        t.vx = c.from;
        GTweenRef tw = m._getGTween(&t, 3);
        tw->_activatedXY(c.to, c.to);
        // The start is read from the target when the position is activated, before any update, so
        // the target must be in place by then.
        EXPECT_EQ(tw->_startX, c.start);
        EXPECT_EQ(tw->_endX, c.end);
        updates(m, 3);
        EXPECT_EQ(t.vx, c.end);
    }
}

TEST(GTweenTest, AnchorBendsThePathAndTheEndIsExact) {
    GTweenManager m;
    FakeTarget t;
    t.vx = 0, t.vy = 10;
    GTweenRef tw = m._getGTween(&t, 2);
    tw->_activatedXY(100, 50);
    tw->_setEaseNone();
    tw->_ancherPoint = GTween::Point{40, 90};
    m._update();
    // A quadratic Bezier curve at its middle weighs start, anchor and end 1:2:1, giving x = 45 and
    // y = 60. The anchor pulls the path towards itself, but the path does not pass through it.
    EXPECT_DOUBLE_EQ(t.vx, (0 + 2 * 40 + 100) / 4.0);
    EXPECT_DOUBLE_EQ(t.vy, (10 + 2 * 90 + 50) / 4.0);
    m._update();
    EXPECT_EQ(t.vx, 100);
    EXPECT_EQ(t.vy, 50);
}

TEST(GTweenTest, RepeatTypesAndCountsGiveTheirCycles) {
    struct Case {
        std::int32_t type;
        std::int32_t times;
        int cycles;
        double endX;  // where the target rests
    };
    // The count means extra cycles after the first, so REPEAT with 2 runs three; NONE ignores it.
    // With REPEAT_REVERSE an odd count ends on a return trip, leaving the target at its start, 20.
    const Case cases[] = {
        {GTween::NONE, 5, 1, 100},
        {GTween::REPEAT, 0, 1, 100},
        {GTween::REPEAT, 2, 3, 100},
        {GTween::REPEAT_REVERSE, 1, 2, 20},
        {GTween::REPEAT_REVERSE, 2, 3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.times);
        GTweenManager m;
        FakeTarget t;
        t.vx = 20;
        GTweenRef tw = m._getGTween(&t, 3, false, c.type, c.times);
        tw->_activatedXY(100, 0);
        tw->_setEaseNone();
        std::vector<int> cycleAt;
        std::vector<int> finishAt;
        // Declared outside the loop and captured by reference, so the callbacks record the number
        // of the update they run in.
        int frame = 0;
        tw->_callBackAnimationCompleted([&] { cycleAt.push_back(frame); });
        tw->_callBackTweenFinishOnce([&] { finishAt.push_back(frame); });
        // Ten updates more than needed, to catch callbacks that would fire again after the end.
        // With three cycles they are expected at 3, 6 and 9, and the finish at 9.
        for (frame = 1; frame <= 3 * c.cycles + 10; ++frame) m._update();

        std::vector<int> expected;
        for (int i = 1; i <= c.cycles; ++i) expected.push_back(3 * i);
        EXPECT_EQ(cycleAt, expected);
        EXPECT_EQ(finishAt, std::vector<int>{3 * c.cycles});
        EXPECT_EQ(t.vx, c.endX);
        EXPECT_TRUE(tw->m_tweenCompleted);
    }
}

TEST(GTweenTest, ReverseRunsBackThroughTheSameSteps) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 4, false, GTween::REPEAT_REVERSE, 1);
    tw->_activatedAlpha(0);
    tw->_setEaseNone();
    std::vector<double> seen;
    for (int i = 0; i < 8; ++i) {
        m._update();
        seen.push_back(t.va);
    }
    // The turning value 0 appears once: the return trip begins with its first step, not with a
    // repeat of the end.
    EXPECT_EQ(seen, (std::vector<double>{0.75, 0.5, 0.25, 0, 0.25, 0.5, 0.75, 1}));
}

TEST(GTweenTest, LaterDelayHoldsTheEndThenJumpsBackToTheStart) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 2, false, GTween::REPEAT, 1);
    tw->_activatedXY(100, 0);
    tw->_setEaseNone();
    tw->_delayOthersTime = 20;
    updates(m, 2);
    EXPECT_EQ(t.vx, 100);
    const int written = t.writes;
    updates(m, 20);
    // The delay between cycles writes nothing, so the target rests at 100 for 20 updates.
    EXPECT_EQ(t.writes, written);
    m._update();
    // The new cycle begins at tick 1 of 2, so the target goes from 100 straight to 50 and the
    // start value 0 is never written.
    EXPECT_EQ(t.vx, 50);
    m._update();
    EXPECT_EQ(t.vx, 100);
    EXPECT_TRUE(tw->m_tweenCompleted);
}

TEST(GTweenTest, ResetValuesToDefaultWritesTheStartAtTheCycleEnd) {
    GTweenManager m;
    FakeTarget t;
    t.va = 0.5;
    GTweenRef tw = m._getGTween(&t, 2, false, GTween::REPEAT, 1);
    tw->_activatedAlpha(1);
    // The second update then writes twice, the end value and at once the start value, so the
    // target waits out the delay at 0.5.
    tw->_endTweenResetValuesToDefault = true;
    tw->_delayOthersTime = 5;
    updates(m, 2);
    EXPECT_EQ(t.order, "aaa");  // step, end, start
    EXPECT_EQ(t.va, 0.5);
    updates(m, 4);
    EXPECT_EQ(t.writes, 3);
}

TEST(GTweenTest, PauseHoldsTheDelayCount) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 2);
    tw->_activatedXY(100, 0);
    tw->_setEaseNone();
    tw->_delayFirstTime = 3;
    m._update();
    tw.setPause(true);
    // One of the three delay updates is spent before the pause. The ten paused ones do not count,
    // so two more are needed before the first step writes 50.
    updates(m, 10);
    tw.setPause(false);
    updates(m, 2);
    EXPECT_EQ(t.writes, 0);
    m._update();
    EXPECT_EQ(t.vx, 50);
}

TEST(GTweenTest, ResetOfAnOddReverseTweenPlaysBackwardsAfterTheLaterDelay) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 4, false, GTween::REPEAT_REVERSE, 1);
    tw->_activatedXY(100, 0);
    tw->_setEaseNone();
    tw->_delayOthersTime = 3;
    int finished = 0;
    tw->_callBackTweenFinishOnce([&] { ++finished; });
    // Four updates out, three of delay and four back bring the target to its start, 0.
    updates(m, 4 + 3 + 4);
    ASSERT_EQ(t.vx, 0);
    ASSERT_EQ(finished, 1);
    updates(m, 5);  // ended: inert
    EXPECT_EQ(t.vx, 0);

    // After an odd number of reversals the tween's ends are swapped, and the reset leaves them so:
    // the new run goes from 100 to 0, and its first step is 75. It also begins with the later
    // delay of three updates, not with the first delay, which is 0 here.
    tw._reset();
    EXPECT_EQ(t.vx, 0);  // reset writes nothing
    updates(m, 3);
    EXPECT_EQ(t.vx, 0);
    m._update();
    EXPECT_EQ(t.vx, 75);  // from the end given at hand-out towards its start
    updates(m, 3);
    EXPECT_EQ(t.vx, 0);
    EXPECT_EQ(finished, 1);
    updates(m, 3 + 4);
    EXPECT_EQ(t.vx, 100);
    // The finish callback survives both the end and the reset, so it runs once per run rather than
    // once per tween.
    EXPECT_EQ(finished, 2);
}

TEST(GTweenTest, RemoveRunsTheFinishOnlyWhenAskedAndOnlyOnce) {
    GTweenManager m;
    FakeTarget t;
    int finished = 0;
    GTweenRef a = m._getGTween(&t, 10);
    a->_callBackTweenFinishOnce([&] { ++finished; });
    a._remove();
    a._remove(true);  // already requested
    EXPECT_EQ(finished, 0);

    GTweenRef b = m._getGTween(&t, 10);
    b->_callBackTweenFinishOnce([&] { ++finished; });
    b._remove(true);
    b._remove(true);
    EXPECT_EQ(finished, 1);

    // Flagged by auto-removal: a further request does nothing.
    GTweenRef c = m._getGTween(&t, 1, true);
    c->_callBackTweenFinishOnce([&] { ++finished; });
    // This walk recycles `a` and `b`, flagged before it began, but merely flags `c`, which
    // completes in it. That is why `c` is still alive below.
    m._update();
    EXPECT_EQ(finished, 2);
    c._remove(true);
    EXPECT_EQ(finished, 2);

    EXPECT_FALSE(a.isAlive());
    EXPECT_FALSE(b.isAlive());
    EXPECT_TRUE(c.isAlive());
    m._update();
    EXPECT_FALSE(c.isAlive());
    EXPECT_EQ(m._totalTweens(), 0);

    // Each went back to the pool once: 50 out at once are 50 different tweens.
    std::set<GTween*> out;
    // The pool starts with 50 tweens. One returned twice would be handed out twice, and the set
    // would then hold fewer than 50.
    for (int i = 0; i < 50; ++i) out.insert(m._getEmptyGtween().get());
    EXPECT_EQ(out.size(), 50u);
}

TEST(GTweenTest, RemovalFromItsOwnCallbackLetsTheUpdateFinish) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 1);
    int finished = 0;
    // The request only sets a flag, so the rest of the update still runs and the finish callback
    // fires even though `_remove` was not asked to run it.
    tw->_callBackAnimationCompleted([&] { tw._remove(); });
    tw->_callBackTweenFinishOnce([&] { ++finished; });
    m._update();
    EXPECT_EQ(finished, 1);
    m._update();
    EXPECT_FALSE(tw.isAlive());
}

TEST(GTweenTest, TweenHandedOutDuringAWalkFirstAdvancesOnTheNext) {
    GTweenManager m;
    FakeTarget a, b;
    GTweenRef late;
    GTweenRef first = m._getGTween(&a, 1);
    first->_callBackAnimationCompleted([&] {
        // New tweens go to the front of the list, which the walk has already passed, so this one
        // waits for the next update.
        late = m._getGTween(&b, 1);
        late->_activatedXY(9, 9);
    });
    m._update();
    EXPECT_EQ(b.writes, 0);
    m._update();
    EXPECT_EQ(b.vx, 9);
}

TEST(GTweenTest, NewerFlaggingOlderRecyclesItInTheSameWalk) {
    GTweenManager m;
    FakeTarget oldT, newT;
    GTweenRef older = m._getGTween(&oldT, 5);
    older->_activatedXY(100, 0);
    GTweenRef newer = m._getGTween(&newT, 1);
    // The newer tween is walked first, so the flag is set before the walk gets to the older one.
    // That one is then recycled in place of its first step.
    newer->_callBackAnimationCompleted([&] { older._remove(); });
    m._update();
    EXPECT_EQ(oldT.writes, 0);
    EXPECT_FALSE(older.isAlive());
    EXPECT_EQ(m._totalTweens(), 1);
}

TEST(GTweenTest, OlderFlaggingNewerRecyclesItInTheNextWalk) {
    GTweenManager m;
    FakeTarget oldT, newT;
    GTweenRef newer;
    GTweenRef older = m._getGTween(&oldT, 1);
    // Captured by reference because the handle is still empty here; it is filled below, before the
    // first update.
    older->_callBackAnimationCompleted([&] { newer._remove(); });
    newer = m._getGTween(&newT, 5);
    newer->_activatedXY(100, 0);
    m._update();
    // Two writes are one step, x and y. They happened before the older tween's callback could set
    // the flag.
    EXPECT_EQ(newT.writes, 2);  // it went first
    EXPECT_TRUE(newer.isAlive());
    EXPECT_EQ(m._totalTweens(), 2);
    m._update();
    EXPECT_EQ(newT.writes, 2);
    EXPECT_FALSE(newer.isAlive());
    // The older tween has completed, but without auto-removal it still counts.
    EXPECT_EQ(m._totalTweens(), 1);
}

TEST(GTweenTest, OnOneTargetTheOlderTweenHasTheLastWord) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef older = m._getGTween(&t, 2);
    older->_activatedAlpha(0);
    GTweenRef newer = m._getGTween(&t, 2);
    newer->_activatedAlpha(5);
    updates(m, 2);
    // Both reach their last tick in the same update. The newer writes 5 first, then the older
    // overwrites it with 0.
    EXPECT_EQ(t.va, 0);
}

TEST(GTweenTest, EveryUpdateThinsOutTheAdvancingUpdates) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 2);
    tw->_activatedXY(100, 0);
    tw->_setEaseNone();
    // With 2 the tween advances on the first and third update and rests on the others, so four
    // updates give two steps of two writes.
    tw->_everyUpdate = 2;
    std::vector<double> seen;
    for (int i = 0; i < 4; ++i) {
        m._update();
        seen.push_back(t.vx);
    }
    EXPECT_EQ(seen, (std::vector<double>{50, 50, 100, 100}));
    EXPECT_EQ(t.writes, 4);

    GTweenRef off = m._getGTween(&t, 1);
    off->_activatedXY(7, 7);
    // With 0 the tween never advances: its tick count stays at 0 and 7 is not written.
    off->_everyUpdate = 0;
    updates(m, 3);
    EXPECT_EQ(off->m_totalTickLeftInOneTween, 0);
    EXPECT_EQ(t.vx, 100);
}

TEST(GTweenTest, FiftyFirstTweenGrowsThePoolAndIsCounted) {
    GTweenManager m;
    std::set<GTween*> out;
    // The handles are dropped at once, yet the tweens stay in use: the manager keeps them until
    // they are removed.
    for (int i = 0; i < 51; ++i) out.insert(m._getEmptyGtween().get());
    EXPECT_EQ(out.size(), 51u);
    EXPECT_EQ(m._totalTweens(), 51);
}

TEST(GTweenTest, TimerFiresBothCallbacksOnStartDelayPlusTime) {
    for (bool once : {true, false}) {
        SCOPED_TRACE(once);
        GTweenManager m;
        // Start delay 3 plus time 4 puts both callbacks on update 7. The timer has no target, so
        // its callbacks are its whole effect; `once` decides whether it is recycled afterwards.
        GTweenRef timer = m._getEmptyTimerGtween(3, 4, once);
        EXPECT_EQ(timer->_transformObject, nullptr);
        std::string calls;
        int frame = 0;
        timer->_callBackAnimationCompleted([&] { calls += "cycle" + std::to_string(frame) + ","; });
        timer->_callBackTweenFinishOnce([&] { calls += "finish" + std::to_string(frame) + ","; });
        for (frame = 1; frame <= 20; ++frame) m._update();
        EXPECT_EQ(calls, "cycle7,finish7,");
        EXPECT_EQ(timer.isAlive(), !once);
        EXPECT_EQ(m._totalTweens(), once ? 0 : 1);
    }
}

TEST(GTweenTest, StaleHandleDoesNotReachTheNextCallersTween) {
    GTweenManager m;
    FakeTarget t1, t2;
    GTweenRef boss = m._getGTween(&t1, 1, true);
    GTween* object = boss.get();
    // These settings differ from a fresh tween's, so anything left over after recycling shows up
    // in the checks below.
    boss->_delayOthersTime = 4;
    boss->_ease = 3;
    boss->_ancherPoint = GTween::Point{1, 2};
    boss->_everyUpdate = 4;
    updates(m, 2);  // ended, then recycled
    ASSERT_FALSE(boss.isAlive());

    GTweenRef other;
    // Takes tweens until the recycled object comes round again, so the test does not depend on the
    // pool's order. Those taken on the way have no property activated and therefore do not write
    // to `t2`.
    for (int i = 0; i < 60 && other.get() != object; ++i) other = m._getGTween(&t2, 2);
    ASSERT_EQ(other.get(), object);
    // Clean on hand-out.
    EXPECT_EQ(other->_ease, 0);
    EXPECT_EQ(other->_delayOthersTime, 0);
    EXPECT_FALSE(other->_ancherPoint.has_value());
    EXPECT_EQ(other->_everyUpdate, 1);
    EXPECT_EQ(other->_duration, 2);
    other->_activatedXY(100, 0);
    other->_setEaseNone();
    m._update();

    // Requests through a stale handle are ignored without an error, while field access through it
    // throws. None of them may touch the object, which now belongs to `other`.
    boss._remove(true);
    boss._reset();
    boss.setPause(true);
    EXPECT_FALSE(boss);
    EXPECT_EQ(boss.get(), nullptr);
    EXPECT_THROW((void)boss->_duration, platform::IllegalOperationError);
    EXPECT_FALSE(other->m_removed);
    EXPECT_FALSE(other->_pause);
    m._update();
    EXPECT_EQ(t2.vx, 100);
    EXPECT_TRUE(other.isAlive());

    GTweenRef empty;
    EXPECT_FALSE(empty);
    // A handle that never had a tween behaves like a stale one.
    empty._remove();
    EXPECT_THROW((void)empty->_duration, platform::IllegalOperationError);
}

TEST(GTweenTest, UserDataIsPassedToTheCallbacks) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 1);
    ITransform* cycleTarget = nullptr;
    int finishData = 0;
    // The second argument is stored with the callback and passed to it, here the tween's own
    // handle.
    tw->_callBackAnimationCompleted([&](GTweenRef self) { cycleTarget = self->_transformObject; }, tw);
    tw->_callBackTweenFinishOnce([&](int v) { finishData = v; }, 42);
    m._update();
    EXPECT_EQ(cycleTarget, &t);
    EXPECT_EQ(finishData, 42);
}

TEST(GTweenTest, CallbackMayReplaceItselfWhileItRuns) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef tw = m._getGTween(&t, 1, false, GTween::REPEAT, 3);
    std::string calls;
    auto big = std::make_shared<std::string>("first,");  // a capture that must outlive its own call
    tw->_callBackAnimationCompleted([&, big] {
        calls += *big;
        tw->_callBackAnimationCompleted([&] { calls += "second,"; });
        calls += *big;
    });
    // Leaves the stored callback as the owner of the text. If replacing the callback destroyed the
    // running one at once, its second read of `big` would use freed memory.
    big.reset();
    updates(m, 3);
    EXPECT_EQ(calls, "first,first,second,second,");
}

TEST(GTweenTest, RemoveGTweenRecyclesAtOnceAndIgnoresStaleHandles) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef a = m._getGTween(&t, 5);
    GTweenRef b = m._getGTween(&t, 5);
    GTweenRef c = m._getGTween(&t, 5);
    // Unlike a request through the handle, this unlinks the tween immediately. The list runs from
    // `c` to `a`, newest first, so both must be joined across the gap.
    m._removeGTween(b);
    EXPECT_FALSE(b.isAlive());
    EXPECT_EQ(m._totalTweens(), 2);
    EXPECT_EQ(c->_next, a.get());
    EXPECT_EQ(a->_prev, c.get());
    m._removeGTween(b);  // stale: nothing goes back to the pool twice
    m._removeGTween(GTweenRef());
    EXPECT_EQ(m._totalTweens(), 2);
    m._removeGTween(c);
    // `a` is now the front of the list and must not point back to a recycled tween.
    EXPECT_EQ(a->_prev, nullptr);
    m._update();
    EXPECT_EQ(m._totalTweens(), 1);
}

TEST(GTweenTest, CallsThatWouldBreakTheWalkAreRefusedFromCallbacks) {
    GTweenManager m;
    FakeTarget t;
    GTweenRef self = m._getGTween(&t, 1, false, GTween::REPEAT, 10);
    // Each would change or re-enter the list while a walk stands on one of its tweens.
    const std::function<void()> refused[] = {
        [&] { m._removeGTween(self); },
        [&] { m._update(); },
        [&] { m._dispose(); },
    };
    for (const auto& call : refused) {
        self._reset();  // the refused call left the cycle half-ended
        self->_callBackAnimationCompleted(call);
        // The error raised in the callback passes out through the outer `_update`, and the tween
        // stays in the list.
        EXPECT_THROW(m._update(), platform::IllegalOperationError);
        EXPECT_TRUE(self.isAlive());
    }
    // The walk's state was restored: the manager goes on.
    int cycles = 0;
    self._reset();
    self->_callBackAnimationCompleted([&] { ++cycles; });
    m._update();
    EXPECT_EQ(cycles, 1);
}

TEST(GTweenTest, DisposeRecyclesEverythingAndEndsTheManager) {
    GTweenManager m;
    FakeTarget t;
    m._getGTween(&t, 5);
    m._getEmptyTimerGtween(1, 1);
    m._dispose();
    EXPECT_EQ(m._totalTweens(), 0);
    EXPECT_THROW(m._getEmptyGtween(), platform::IllegalOperationError);
    // Updating a disposed manager is allowed and has nothing to walk; only handing out tweens is
    // refused.
    m._update();
}

}  // namespace
}  // namespace morvi::foundation
