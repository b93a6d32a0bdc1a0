/*
 * Drives the slider input classes by hand: a fake stage holds the pointer and explicit update
 * calls stand for frames. A detector turns pointer samples into a swipe with a distance, a sample
 * count and a direction. At the release the horizontal calculator uses it to pick a target item
 * and then emits moves towards the magnet, while the vertical one turns it into a throw that runs
 * down. The move engine feeds drags and swipes to a calculator. Calculators signal deltas, and the
 * fixtures apply or record them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "FakeGlobalStage.h"
#include "foundation/Constants.h"
#include "gui/StaticManager.h"
#include "mainMenu/slider/MoveEngine.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "mainMenu/slider/SwipeCalculatorHorizontalOnItem.h"
#include "mainMenu/slider/SwipeCalculatorVerticalItems.h"
#include "mainMenu/slider/SwipeDetector.h"
#include "support/GuiWorld.h"

namespace morvi::mainMenu {
namespace {

using foundation::Constants;
using test::FakeGlobalStage;

// Strip runs this before building its first item, because an item takes its node from the sprite
// pool.
void pools() {
    testsupport::GuiWorld::pools();
}

// A detector fed a path of pointer samples: the press at the first, one
// frame at each further one, the release where the last one is.
struct Detector {
    FakeGlobalStage hub;
    SwipeDetector detector{hub};
    // Keeps the last reported swipe; gesture does not clear it, so a test resets it before a
    // second gesture.
    std::optional<SwipeInfo> swipe;
    Detector() {
        detector._swipeDetected().add([this](const SwipeInfo& info) { swipe = info; });
    }
    // A release away from the last frame's sample moves the pointer first.
    void gesture(const std::vector<std::pair<int, int>>& path,
                 std::optional<std::pair<int, int>> releaseAt = std::nullopt) {
        hub.at(path[0].first, path[0].second);
        detector._mouseDown();
        for (std::size_t i = 1; i < path.size(); ++i) {
            hub.at(path[i].first, path[i].second);
            detector._update();
        }
        if (releaseAt) hub.at(releaseAt->first, releaseAt->second);
        detector._mouseUp();
    }
};

TEST(SwipeDetector, TheLastStepMustBeFastAndTheKeptRunLong) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> path;
        std::optional<std::pair<int, int>> releaseAt;
        bool swipe;
        std::uint32_t time;
        double distance;
    };
    // The last step is judged by its square: (20, 1) gives 401 and fails, (20, 2) gives 404 and
    // passes. The distance runs from the first kept sample to the last, so 100, 140, 115 counts as
    // 15. In the slow-frame row the step from 60 to 65 drops the first three samples and leaves
    // 65, 95, 125. Twelve samples are cut to the last ten, 60 to 330, hence 270.
    const Case cases[] = {
        // A press and a release only: the release is the second sample.
        {"last step squared 401", {{100, 100}}, {{120, 101}}, false, 0, 0},
        {"last step squared 404", {{100, 100}}, {{120, 102}}, true, 2, std::sqrt(404.0)},
        {"a tap", {{100, 100}, {100, 100}}, {}, false, 0, 0},
        {"back and forth ends 15 apart", {{100, 100}, {140, 100}, {115, 100}}, {}, false, 0, 0},
        {"a slow frame drops what came before",
         {{0, 0}, {30, 0}, {60, 0}, {65, 0}, {95, 0}, {125, 0}},
         {},
         true,
         3,
         60},
        {"ten samples at most",
         {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {120, 0}, {150, 0}, {180, 0}, {210, 0}, {240, 0}, {270, 0}, {300, 0},
          {330, 0}},
         {},
         true,
         10,
         270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Detector d;
        d.gesture(c.path, c.releaseAt);
        ASSERT_EQ(d.swipe.has_value(), c.swipe);
        if (!c.swipe) continue;
        EXPECT_EQ(d.swipe->_time, c.time);
        EXPECT_NEAR(d.swipe->_distance, c.distance, 1e-9);
    }
}

TEST(SwipeDetector, DirectionIsAUnitVectorExactlyZeroOnAStillAxis) {
    Detector d;
    d.gesture({{0, 50}, {0, 80}, {0, 120}});
    ASSERT_TRUE(d.swipe);
    EXPECT_EQ(d.swipe->_direction.x, 0.0);
    EXPECT_DOUBLE_EQ(d.swipe->_direction.y, 1.0);
    d.swipe.reset();
    d.gesture({{0, 0}, {-30, 40}});
    ASSERT_TRUE(d.swipe);
    EXPECT_DOUBLE_EQ(d.swipe->_direction.x, -0.6);
    EXPECT_DOUBLE_EQ(d.swipe->_direction.y, 0.8);
    // An abort forgets the samples: the next release alone is no swipe.
    d.swipe.reset();
    d.hub.at(0, 0);
    d.detector._mouseDown();
    d.hub.at(200, 0);
    d.detector._update();
    d.detector._abortMouseDown();
    d.detector._mouseUp();
    EXPECT_FALSE(d.swipe);
}

// Items on a strip that the calculator's moves shift, as a slider does.
struct Strip {
    FakeGlobalStage hub;
    std::vector<std::unique_ptr<SliderItemPrototype>> owned;
    std::vector<SliderItemPrototype*> items;
    std::unique_ptr<SwipeCalculatorHorizontalOnItem> calc;
    double moved = 0;
    int emits = 0;

    // Items 280 apart, item 0 at x0; the magnet at (100, 0).
    Strip(int count, double x0, int itemsOnScreen = 0, double y = 0) {
        pools();
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<SliderItemPrototype>());
            owned.back()->x(x0 + 280.0 * i);
            owned.back()->y(y);
            items.push_back(owned.back().get());
        }
        calc = std::make_unique<SwipeCalculatorHorizontalOnItem>(hub, SwipeCalculatorHorizontalOnItem::Point{100, 0},
                                                                  itemsOnScreen);
        // The handler captures this, so a Strip has to stay where it was built. It applies the
        // delta to every item alike, which keeps their 280 spacing.
        calc->_signalMoveBy().add([this](double dx, double dy) {
            EXPECT_EQ(dy, 0);
            moved += dx;
            ++emits;
            for (auto* item : items) item->x(item->x() + dx);
        });
        calc->_setItems(items);
    }
    // Press at fromX, release at toX, with the given swipe between.
    void release(int fromX, int toX, std::optional<SwipeInfo> swipe = std::nullopt) {
        // No item moves during this drag, since _moveByDrag is not called; the two x values just
        // tell which way the finger went.
        hub.at(fromX, 300);
        calc->_mouseDown();
        if (swipe) calc->_swipeStart(*swipe);
        hub.at(toX, 300);
        calc->_mouseUp();
    }
    int target() const {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == calc->_targetItem()) return static_cast<int>(i);
        return -1;
    }
    void settle() {
        // The rest has to become exactly 0 to end the loop early; the cap of 200 keeps an endless
        // snap from hanging the test.
        for (int i = 0; i < 200 && calc->_remainingDistance() != 0; ++i) calc->_update();
    }
};

// The direction is left even when a case moves the finger right. From item 0 the same swipeOf(70,
// 3) gives item 1 for a pointer going 300 to 250 and item 0 for 250 to 300, so the side comes from
// the pointer positions.
SwipeInfo swipeOf(double distance, std::uint32_t time) {
    SwipeInfo info;
    info._distance = distance;
    info._time = time;
    info._direction.x = -1;
    return info;
}

TEST(SwipeCalculatorHorizontalOnItem, PicksTheTargetBySideSkipAndScreen) {
    struct Case {
        const char* what;
        int count;
        double x0;
        int itemsOnScreen;
        int fromX, toX;
        std::optional<SwipeInfo> swipe;
        int target;
    };
    // With x0 at -30, items 0 and 1 stand 130 and 150 from the magnet, so a tap takes 0. A skip is
    // the distance over the spacing of 280, rounded up: 70 gives 1, 600 gives 3. With 5 items and
    // 3 on screen the highest target is 2, so item 1 plus 3 ends there. When the nearest item is
    // already past that limit, as item 3 is, the clamp decides and the skip back is not applied.
    const Case cases[] = {
        {"tap: both off-magnet items get the bonus, the nearer wins", 5, -30, 0, 300, 300, {}, 0},
        {"finger left: the item coming from the right is preferred", 5, -30, 0, 300, 250, {}, 1},
        {"finger right: the item coming from the left is preferred", 5, -60, 0, 250, 300, {}, 0},
        {"short fast swipe left goes one further", 5, 100, 0, 300, 250, swipeOf(70, 3), 1},
        {"short fast swipe right from the first stays clamped", 5, 100, 0, 250, 300, swipeOf(70, 3), 0},
        {"long swipe left skips by distance over spacing, rounded up", 5, 100, 0, 300, 250, swipeOf(600, 4), 3},
        {"a swipe over 6 samples skips nothing", 5, 100, 0, 300, 250, swipeOf(600, 6), 0},
        {"skips stop at the last item", 5, 100, 0, 300, 250, swipeOf(2000, 2), 4},
        {"screen clamp: nearest 3 of 5 with 3 on screen gives 2", 5, 100 - 3 * 280, 3, 300, 300, {}, 2},
        {"screen clamp looks at the nearest before the skip", 5, 100 - 3 * 280, 3, 250, 300, swipeOf(300, 4), 2},
        {"a skip stops at the last screenful", 5, 100 - 280, 3, 300, 250, swipeOf(600, 4), 2},
        {"a skip inside the last screenful stays", 6, 100, 3, 300, 250, swipeOf(300, 4), 2},
        {"one item: spacing 0, no skip", 1, 400, 0, 300, 250, swipeOf(600, 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip s(c.count, c.x0, c.itemsOnScreen);
        s.release(c.fromX, c.toX, c.swipe);
        EXPECT_EQ(s.target(), c.target);
        const double expected = 100 - s.items[static_cast<std::size_t>(c.target)]->x();
        EXPECT_DOUBLE_EQ(s.calc->_remainingDistance(), std::abs(expected));
        s.settle();
        EXPECT_NEAR(s.moved, expected, 1e-9);
        EXPECT_NEAR(s.items[static_cast<std::size_t>(c.target)]->x(), 100, 1e-9);
    }
}

TEST(SwipeCalculatorHorizontalOnItem, SnapsAFifthOfTheRestEachFrameAndEndsWithTheWholeRest) {
    Strip s(3, 380);
    s.release(300, 300);
    ASSERT_EQ(s.target(), 0);
    s.calc->_update();
    EXPECT_DOUBLE_EQ(s.moved, -56);
    // A new press pauses the snap.
    s.hub.at(10, 10);
    s.calc->_mouseDown();
    s.calc->_update();
    EXPECT_EQ(s.emits, 1);
    // An abort ends the drag but keeps the distance still to go.
    s.calc->_abortMouseDown();
    EXPECT_DOUBLE_EQ(s.calc->_remainingDistance(), 224);
    double before = 224;
    // Starts at 1 for the update before the press; the paused one is not counted. After 45 frames
    // 280 * 0.8^45, about 0.0122, is left. The 46th would leave less than 0.01 and moves the whole
    // rest instead, so the distance ends at exactly 0.
    int frames = 1;
    while (s.calc->_remainingDistance() != 0) {
        s.calc->_update();
        ++frames;
        if (s.calc->_remainingDistance() == 0) break;
        EXPECT_NEAR(s.calc->_remainingDistance(), before * 0.8, 1e-9);
        before = s.calc->_remainingDistance();
    }
    EXPECT_EQ(frames, 46);
    EXPECT_NEAR(s.items[0]->x(), 100, 1e-9);
    const int emits = s.emits;
    s.calc->_update();
    EXPECT_EQ(s.emits, emits);
}

TEST(SwipeCalculatorHorizontalOnItem, DoesNothingBeforeItsItemsAndMeasuresTheVerticalGap) {
    FakeGlobalStage hub;
    SwipeCalculatorHorizontalOnItem calc(hub, {100, 0});
    int emits = 0;
    calc._signalMoveBy().add([&](double, double) { ++emits; });
    calc._mouseDown();
    calc._moveByDrag(5, 5);
    calc._mouseUp();
    calc._update();
    EXPECT_EQ(emits, 0);
    std::vector<SliderItemPrototype*> none;
    calc._setItems(none);
    calc._mouseDown();
    calc._mouseUp();
    calc._update();
    EXPECT_EQ(emits, 0);
    EXPECT_EQ(calc._targetItem(), nullptr);

    // Items 100 left and 180 right of the magnet, the finger moving left: on
    // the magnet's line the left one is nearer, but for items standing 300
    // lower the distances draw closer and the bonus of the right one wins.
    Strip flat(3, 0);
    // On the line the distances are 100 and 180, a gap of 80. With y at 300 they are about 316 and
    // 350, a gap of 34, which the bonus outweighs.
    flat.release(300, 250);
    EXPECT_EQ(flat.target(), 0);
    Strip lower(3, 0, 0, 300);
    lower.release(300, 250);
    EXPECT_EQ(lower.target(), 1);
}

struct Vertical {
    FakeGlobalStage hub;
    SwipeCalculatorVerticalItems calc{hub};
    std::vector<SliderItemPrototype*> items;
    std::vector<double> moves;
    Vertical() {
        calc._signalMoveBy().add([this](double dx, double dy) {
            EXPECT_EQ(dx, 0);
            moves.push_back(dy);
        });
        calc._setItems(items);
    }
    void throwDown(double distance, std::uint32_t time) {
        calc._mouseDown();
        SwipeInfo info;
        info._distance = distance;
        info._time = time;
        info._direction.y = 1;
        calc._swipeStart(info);
        calc._mouseUp();
    }
};

TEST(SwipeCalculatorVerticalItems, AThrowOfPowerTwentyCoversNineteenTimesHalfOfIt) {
    Vertical v;
    v.calc._moveByDrag(3, -7);
    ASSERT_EQ(v.moves.size(), 1u);
    EXPECT_EQ(v.moves[0], -7);
    v.moves.clear();
    // The power is distance over samples, 100 / 5 = 20. The frames move 19, 18 and so on down to
    // 0, which sums to 190; the ten further updates emit nothing.
    v.throwDown(100, 5);
    for (int i = 0; i < 30; ++i) v.calc._update();
    ASSERT_EQ(v.moves.size(), 20u);
    EXPECT_NEAR(v.moves.front(), 19, 1e-9);
    EXPECT_NEAR(v.moves[18], 1, 1e-9);
    EXPECT_NEAR(v.moves.back(), 0, 1e-12);
    double sum = 0;
    for (double m : v.moves) sum += m;
    EXPECT_NEAR(sum, 190, 1e-9);

    // A press during the throw stops it at once, and so does an abort.
    v.moves.clear();
    v.throwDown(100, 5);
    v.calc._update();
    v.calc._mouseDown();
    v.calc._mouseUp();
    v.calc._update();
    EXPECT_EQ(v.moves.size(), 1u);
    // The moves are not cleared here, so the single entry expected below is still the one from the
    // throw before.
    v.throwDown(100, 5);
    v.calc._abortMouseDown();
    v.calc._update();
    EXPECT_EQ(v.moves.size(), 1u);
}

TEST(MoveEngine, DragsInDesignUnitsAndIgnoresAReleaseWithoutItsPress) {
    const double zoom = Constants::_CAMERA_ZOOM;
    // The zoom is static and outlives this test, so it is put back at the end. Keep the checks up
    // to there non-fatal: a failing ASSERT would return early and leave 0.5 behind.
    Constants::_CAMERA_ZOOM = 0.5;
    Strip s(3, 100);
    MoveEngine engine(s.hub, *s.calc);
    s.hub.at(400, 300);
    engine._mouseUp();
    s.settle();
    EXPECT_EQ(s.emits, 0) << "a release with no press seen changes nothing";

    engine._mouseDown();
    s.hub.at(360, 300);
    engine._update();
    EXPECT_DOUBLE_EQ(s.moved, -20) << "40 pointer units at zoom 0.5";
    // The 2 units of y matter: the step from (360, 300) is 20 and 2, squared 404, just enough for
    // a swipe, where 20 alone gives 400. Without a skip the target would be item 0, by then at 70
    // and nearer the magnet than item 1 at 350.
    s.hub.at(340, 302);
    // The release's last delta and its swipe reach the calculator first.
    engine._mouseUp();
    EXPECT_DOUBLE_EQ(s.moved, -30);
    EXPECT_EQ(s.target(), 1) << "a short fast flick to the left brings the next item";
    s.settle();
    EXPECT_NEAR(s.items[1]->x(), 100, 1e-9);

    // An abort pairs no release with the press before it.
    engine._mouseDown();
    engine._abortSwipe();
    const int emits = s.emits;
    s.hub.at(10, 300);
    engine._mouseUp();
    engine._update();
    EXPECT_EQ(s.emits, emits);
    Constants::_CAMERA_ZOOM = zoom;
}

}  // namespace
}  // namespace morvi::mainMenu
