/*
 * Plays timelines against a recording target, one manager update at a time, and checks the exact
 * update on which each value appears. A timeline is given its target by _init, then its segments
 * in playing order, and _start hands it to the manager; nothing moves until _update is called. The
 * target keeps the latest values, a count of writes and a string with one letter per write, where
 * x, y, a, r and c are position, alpha, rotation and vct, and X and Y are the scales. The last two
 * tests check the property presets on the same target without a manager.
 */
#include "foundation/TimelineTween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "foundation/GTweenDeftA.h"
#include "foundation/GTweenDeftX.h"
#include "foundation/GTweenDeftXASY.h"
#include "foundation/GTweenDeftXYASXSYR.h"
#include "foundation/GTweenDeftXYR.h"
#include "foundation/GTweenManager.h"
#include "RecordingTarget.h"
#include "foundation/TimelineElement.h"

namespace morvi::foundation {
namespace {

using Target = test::RecordingTarget;

// Makes a segment with an explicit start, so it plays from the given value whatever the target
// holds. Ease 1 is the straight one and 2 is sine-in.
std::shared_ptr<TimelineElement> alphaSegment(double from, double to, int duration, int ease) {
    auto e = std::make_shared<TimelineElement>();
    e->_init(duration);
    e->_activateAlpha(from, to);
    e->_ease = ease;
    return e;
}

// Makes a segment with an end only. Its start is the end carried over from earlier segments or, if
// no earlier segment set alpha, the value read from the target when the timeline starts.
std::shared_ptr<TimelineElement> alphaToSegment(double to, int duration) {
    auto e = std::make_shared<TimelineElement>();
    e->_init(duration);
    e->_activateAlphaTo(to);
    e->_ease = 1;
    return e;
}

void updates(GTweenManager& m, int n) {
    for (int i = 0; i < n; ++i) m._update();
}

// The portal aura: fade in over 15 with a straight ease, out over 29 with sine-in.
TEST(TimelineTweenTest, AuraFadeWritesItsFramesWithOneTweenForEverySegmentAndPass) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m);
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 15, 1));
    tl._addTimeElement(alphaSegment(1, 0, 29, 2));
    tl._start();
    EXPECT_EQ(t.writes, 0);  // nothing before the first update
    EXPECT_EQ(m._totalTweens(), 1);

    // One pass is 15 + 29 = 44 updates, so 45 and 89 are the first steps of the second and third
    // passes. Update 16 is step 1 of 29 in the fade-out: sine-in from 1 to 0 gives cos(1/29 *
    // pi/2), which is cos(pi/58).
    const struct {
        int update;
        double alpha;
    } frames[] = {{1, 1.0 / 15},
                  {15, 1.0},
                  {16, std::cos(std::numbers::pi / 58)},
                  {44, 0.0},
                  {45, 1.0 / 15},
                  {59, 1.0},
                  {88, 0.0},
                  {89, 1.0 / 15}};
    int done = 0;
    for (const auto& f : frames) {
        // The table counts updates from the start, so only the difference to the previous row is
        // run.
        updates(m, f.update - done);
        done = f.update;
        EXPECT_NEAR(t.va, f.alpha, 1e-12) << "update " << f.update;
        EXPECT_EQ(m._totalTweens(), 1) << "update " << f.update;
    }
}

TEST(TimelineTweenTest, ToOnlySegmentStartsFromTheCarriedEndsNotFromTheTarget) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m, 0);
    tl._init(&t);
    auto first = std::make_shared<TimelineElement>();
    first->_init(2);
    first->_activateScale(1, 1, 2, 3);
    first->_ease = 1;
    auto last = std::make_shared<TimelineElement>();
    last->_init(4);
    last->_activateScaleTo(6, 7);
    last->_ease = 1;
    tl._addTimeElement(first);
    tl._addTimeElement(alphaSegment(0, 1, 2, 1));  // leaves scale alone
    tl._addTimeElement(last);
    tl._start();

    updates(m, 2);
    EXPECT_DOUBLE_EQ(t.vsx, 2);
    EXPECT_DOUBLE_EQ(t.vsy, 3);
    updates(m, 1);
    t.vsx = 50, t.vsy = 50;  // moved by someone else meanwhile
    // The first of these updates ends the alpha segment and the second is step 1 of 4 in the last
    // one. Starting from the carried 2 and 3 gives 3 and 4; starting from the target's 50 would
    // give 39 for x.
    updates(m, 2);
    EXPECT_DOUBLE_EQ(t.vsx, 2 + 4.0 / 4);
    EXPECT_DOUBLE_EQ(t.vsy, 3 + 4.0 / 4);
}

// Segment 0 sets only alpha, which makes the other six properties show whether the start values
// were written back. Both variants must then begin the next pass at 0.1, because the segment names
// its own start.
TEST(TimelineTweenTest, LaterPassesWriteAllSevenStartValuesOnlyWithResetAfterEnd) {
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "no reset");
        GTweenManager m;
        Target t;
        t.vx = 5, t.vy = 6, t.va = 0.3, t.vsx = 2, t.vsy = 3, t.vr = 0.7, t.vct = 0.4;
        TimelineTween tl(m);
        tl._resetAfterEnd = reset;
        tl._init(&t);
        tl._addTimeElement(alphaSegment(0.1, 0.9, 3, 1));
        tl._start();
        updates(m, 2);
        t.vx = 99, t.vsx = 99, t.vr = 99;  // moved by someone else
        // Clearing here leaves only the writes of the update that ends the pass.
        t.order.clear();
        updates(m, 1);  // the pass ends here
        if (reset) {
            EXPECT_EQ(t.order, "aXYxyarc");  // end alpha, then the seven start values
            EXPECT_DOUBLE_EQ(t.va, 0.1);     // segment 0's explicit start
            EXPECT_DOUBLE_EQ(t.vx, 5);       // recorded at start
            EXPECT_DOUBLE_EQ(t.vy, 6);
            EXPECT_DOUBLE_EQ(t.vsx, 2);
            EXPECT_DOUBLE_EQ(t.vsy, 3);
            EXPECT_DOUBLE_EQ(t.vr, 0.7);
            EXPECT_DOUBLE_EQ(t.vct, 0.4);
        } else {
            EXPECT_EQ(t.order, "a");
            EXPECT_DOUBLE_EQ(t.va, 0.9);
            EXPECT_DOUBLE_EQ(t.vx, 99);
        }
        // Step 1 of 3 from 0.1 towards 0.9, the same with and without the reset.
        updates(m, 1);
        EXPECT_NEAR(t.va, 0.1 + 0.8 / 3, 1e-12);
    }
}

TEST(TimelineTweenTest, ZeroLoopsPlaysOnePassAndKeepsTheLastEnds) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m, 0);
    int completed = 0;
    // Adding up the data passed to the callback checks two things at once: it is called once, and
    // it receives the stored 1.
    tl._callBackOnAnimationCompleted<int>([&](int data) { completed += data; }, 1);
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 2, 1));
    tl._addTimeElement(alphaToSegment(0.5, 3));
    tl._start();
    // The two segments take 2 + 3 updates, so the pass ends exactly here.
    updates(m, 5);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(t.va, 0.5);
    const int writes = t.writes;
    updates(m, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.writes, writes);
    EXPECT_EQ(m._totalTweens(), 1);  // ended but listed until _dispose
    tl._dispose();
    updates(m, 1);
    EXPECT_EQ(m._totalTweens(), 0);
}

// With a delay of 10, update 10 only fires the timer and reads the target; the first step comes on
// update 11. Reading at _start instead would begin from 0 and give 0.25, not 0.4.
TEST(TimelineTweenTest, StartDelayReadsTheTargetOnItsLastUpdateAndStepsOnTheNext) {
    GTweenManager m;
    Target t;
    t.va = 0;
    TimelineTween tl(m, 0, 10);
    tl._init(&t);
    tl._addTimeElement(alphaToSegment(1, 4));
    tl._start();
    updates(m, 9);
    t.va = 0.2;  // still unread: the timeline starts from this value
    updates(m, 1);
    EXPECT_EQ(t.writes, 0);
    // The fired timer is still listed next to the timeline's new tween.
    EXPECT_EQ(m._totalTweens(), 2);
    updates(m, 1);
    EXPECT_DOUBLE_EQ(t.va, 0.2 + 0.8 / 4);
}

// Until the delay is over, the timer is the only tween the timeline has, so _dispose has to cancel
// that one. The 20 further updates run well past the tenth, where it would have fired.
TEST(TimelineTweenTest, DisposeWhilePendingRemovesTheTimerAndNeverStarts) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m, 0, 10);
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 2, 1));
    tl._start();
    updates(m, 3);
    tl._dispose();
    updates(m, 20);
    EXPECT_EQ(t.writes, 0);
    EXPECT_EQ(m._totalTweens(), 0);
}

TEST(TimelineTweenTest, DisposeLongAfterStartLeavesTheFiredTimersNextUserAlone) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m, 5, 2);
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 50, 1));
    tl._start();
    updates(m, 4);  // the timer fired on 2 and was recycled on 3
    // Tweens are reused, so this timer may occupy the object the start delay had. A timeline that
    // still acted on its old timer would remove this one by mistake.
    GTweenRef other = m._getEmptyTimerGtween(0, 100);
    tl._dispose();
    updates(m, 1);
    ASSERT_TRUE(other.isAlive());
    EXPECT_FALSE(other->m_removed);
    EXPECT_EQ(m._totalTweens(), 1);
}

// The callback runs in the middle of the pass ending, before start values are written or another
// pass begins. The timeline must notice the disposal when the callback returns, although loops
// remain.
TEST(TimelineTweenTest, DisposeInsideTheCompletionCallbackEndsThePassThere) {
    GTweenManager m;
    Target t;
    t.vx = 7;
    TimelineTween tl(m, 3);
    tl._callBackOnAnimationCompleted([&] { tl._dispose(); });
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 2, 1));
    tl._start();
    updates(m, 2);
    EXPECT_EQ(t.order, "aa");  // no start values written after the callback
    updates(m, 10);
    EXPECT_EQ(t.order, "aa");
    EXPECT_EQ(m._totalTweens(), 0);
}

TEST(TimelineTweenTest, DestroyingTheTimelineInItsCallbackIsSafe) {
    GTweenManager m;
    Target t;
    auto tl = std::make_unique<TimelineTween>(m);
    // The reset destroys the timeline, and the callback stored in it, while that callback is still
    // running. Code that follows the call inside the timeline must therefore not touch its
    // members.
    tl->_callBackOnAnimationCompleted([&] { tl.reset(); });
    tl->_init(&t);
    tl->_addTimeElement(alphaSegment(0, 1, 1, 1));
    tl->_start();
    updates(m, 3);
    EXPECT_FALSE(tl);
    EXPECT_EQ(t.order, "a");
    EXPECT_EQ(m._totalTweens(), 0);
}

// The jump comes at alpha 0.3 in segment 0 and skips the middle segment, yet the last one starts
// from 1. Neither the current value nor the skipped 0.5 is used. After the last segment the
// timeline completes once and does not loop.
TEST(TimelineTweenTest, GotoLastElementPlaysTheLastSegmentFromCarriedValuesAndStops) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m);
    int completed = 0;
    tl._callBackOnAnimationCompleted([&] { ++completed; });
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 10, 1));
    tl._addTimeElement(alphaToSegment(0.5, 10));
    tl._addTimeElement(alphaToSegment(0, 4));
    tl._start();
    updates(m, 3);
    tl._gotoLastElement();
    updates(m, 1);
    EXPECT_DOUBLE_EQ(t.va, 1 - 1.0 / 4);  // from segment 0's end, the carried value
    updates(m, 3);
    EXPECT_DOUBLE_EQ(t.va, 0);
    EXPECT_EQ(completed, 1);
    const int writes = t.writes;
    updates(m, 30);
    EXPECT_EQ(t.writes, writes);
    EXPECT_EQ(completed, 1);
}

TEST(TimelineTweenTest, RepeatFromStartAgainCutsTheSegmentShortWithoutWriting) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m);
    tl._init(&t);
    tl._addTimeElement(alphaSegment(0, 1, 4, 1));
    tl._addTimeElement(alphaToSegment(0, 4));
    tl._start();
    // Four updates finish segment 0 and two more reach the middle of segment 1.
    updates(m, 6);
    const int writes = t.writes;
    tl._repeatFromStartAgain();
    EXPECT_EQ(t.writes, writes);
    // Step 1 of 4 of segment 0 again, so 0.25.
    updates(m, 1);
    EXPECT_DOUBLE_EQ(t.va, 0.25);
}

TEST(TimelineTweenTest, SegmentRepeatsAndDelaysAddUpToThePassLength) {
    GTweenManager m;
    Target t;
    TimelineTween tl(m, 0);
    int completedAt = 0, update = 0;
    tl._callBackOnAnimationCompleted([&] { completedAt = update; });
    tl._init(&t);
    auto e = alphaSegment(0, 1, 3, 1);
    // One repeat means two plays: the first waits 2 updates and the second waits 1, each followed
    // by 3 updates of movement.
    e->_repeatType = GTween::REPEAT;
    e->_repeatTimes = 1;
    e->_delayFirstTime = 2;
    e->_delayOthersTime = 1;
    tl._addTimeElement(e);
    tl._addTimeElement(alphaToSegment(0, 2));
    tl._start();
    // The loop counts in the outer variable because the callback reads it to note the update on
    // which the pass ended, 11.
    for (update = 1; update <= 20; ++update) m._update();
    EXPECT_EQ(completedAt, (2 + 3) + (1 + 3) + 2);
}

TEST(GTweenDeftTest, PresetsWriteOnlyTheirOwnPropertiesInOrder) {
    const struct {
        std::unique_ptr<GTweenDeft> preset;
        std::string order;
    } cases[] = {
        {std::make_unique<GTweenDeftXYR>(10, 20, 0.5), "xyr"},
        {std::make_unique<GTweenDeftXASY>(3, 0.25, 2), "xaY"},
        {std::make_unique<GTweenDeftX>(-4), "x"},
        {std::make_unique<GTweenDeftXYASXSYR>(1, 2, 0.5, 3, 4, 1), "xyaXYr"},
        {std::make_unique<GTweenDeft>(), ""},
    };
    // Each preset gets a fresh target, so letters from one case cannot leak into the next.
    for (const auto& c : cases) {
        Target t;
        c.preset->_setProperties(t);
        EXPECT_EQ(t.order, c.order);
    }
    Target t;
    GTweenDeftXYR(10, 20, 0.5)._setProperties(t);
    EXPECT_EQ(t.vx, 10);
    EXPECT_EQ(t.vy, 20);
    EXPECT_EQ(t.vr, 0.5);
    // XYR has no alpha, so the target keeps the 1 it began with.
    EXPECT_EQ(t.va, 1);
}

// Defaults cover all six properties even though this preset sets only alpha. Until other values
// are given they are 0 for x and 1 for alpha.
TEST(GTweenDeftTest, DefaultsAreWrittenInTheirFixedOrder) {
    GTweenDeftA preset(0.5);
    Target t;
    preset._setDefaultProperties(t);
    EXPECT_EQ(t.order, "xyaXYr");
    EXPECT_EQ(t.vx, 0);
    EXPECT_EQ(t.va, 1);
    // The order is x, y, alpha, scale x, scale y, rotation; all are plain numbers, so a swapped
    // pair would still compile.
    preset._setDefaultPropertyValues(1, 2, 0.5, 3, 4, 1);
    t.order.clear();
    preset._setDefaultProperties(t);
    EXPECT_EQ(t.order, "xyaXYr");
    EXPECT_EQ(t.vx, 1);
    EXPECT_EQ(t.vy, 2);
    EXPECT_EQ(t.va, 0.5);
    EXPECT_EQ(t.vsx, 3);
    EXPECT_EQ(t.vsy, 4);
    EXPECT_EQ(t.vr, 1);
}

}  // namespace
}  // namespace morvi::foundation
