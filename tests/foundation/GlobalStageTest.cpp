/*
 * Builds a GlobalStage over the stage of a headless runtime, feeds it pointer presses and frames,
 * and checks which callbacks run. Presses go in through the runtime, and recorder callbacks write
 * their tags into a shared list, so the list shows both the order and the number of calls. Some
 * checks ask the platform stage directly, which tells the hub's own list of callbacks from what it
 * has registered there.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/GlobalStage.h"
#include "platform/runtime/HeadlessRuntime.h"

using morvi::foundation::EventCallback;
using morvi::foundation::GlobalStage;
using morvi::platform::HeadlessRuntime;
using morvi::platform::StageEvent;

namespace {

struct Hub : ::testing::Test {
    HeadlessRuntime runtime;
    // Declared after runtime because it takes the address of that runtime's stage: members are
    // built in this order and destroyed in reverse.
    GlobalStage hub{&runtime.stage()};
    std::vector<int> calls;

    EventCallback recorder(int tag) {
        return EventCallback([this, tag](const StageEvent&) { calls.push_back(tag); });
    }
    // One tap is one press and exactly one frame, so a frame counter rises by one per tap.
    void tap() {
        runtime.pointerDown(10, 20);
        runtime.step();
    }
};

}  // namespace

TEST(GlobalStageBuild, WithoutStageRaises) {
    EXPECT_THROW(
        {
            try {
                GlobalStage hub(nullptr);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "stage is null");
                // Rethrown so that the outer EXPECT_THROW still sees the exception after its
                // message has been checked.
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(Hub, SameCallbackTwiceIsCalledTwiceAndOneRemovalLeavesOne) {
    auto cb = recorder(1);
    hub._addEventListener("mouseDown", cb);
    hub._addEventListener("mouseDown", cb);
    tap();
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    hub._removeEventListener("mouseDown", cb);
    tap();
    // The second tap adds a single 1 to the two already there. A removal that took both entries
    // would leave two, one that took none would give four.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 1}));
}

TEST_F(Hub, LastRemovalDropsThePlatformListenerAndAddingRegistersAgain) {
    auto cb = recorder(1);
    hub._addEventListener("mouseDown", cb);
    EXPECT_TRUE(runtime.stage().hasListeners("mouseDown"));
    hub._removeEventListener("mouseDown", cb);
    EXPECT_FALSE(runtime.stage().hasListeners("mouseDown"));
    hub._removeEventListener("mouseDown", cb);  // not listed: nothing happens
    hub._removeEventListener("keyDown", cb);
    hub._addEventListener("mouseDown", cb);
    EXPECT_TRUE(runtime.stage().hasListeners("mouseDown"));
    tap();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(Hub, MuteStopsInputButNotFrames) {
    int frames = 0;
    hub._onEnterFrame().add([&] { ++frames; });
    hub._addEventListener("mouseDown", recorder(1));
    hub._disableCallbacks(true);
    tap();
    tap();
    EXPECT_TRUE(calls.empty());
    // The frame listener keeps counting while muted, one per tap, so the empty list is not due to
    // a runtime that stood still.
    EXPECT_EQ(frames, 2);
    hub._disableCallbacks(false);
    tap();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(Hub, CallbackThatMutesStopsTheRestOfThatEvent) {
    hub._addEventListener("mouseDown", EventCallback([&](const StageEvent&) {
                              calls.push_back(1);
                              hub._disableCallbacks(true);
                          }));
    hub._addEventListener("mouseDown", recorder(2));
    tap();
    // The mute takes hold in the middle of a dispatch: tag 2 is registered for the same press but
    // is skipped.
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(Hub, CallbacksGetTheEventAndTheHubReadsTheStage) {
    StageEvent seen;
    hub._addEventListener("mouseDown", EventCallback([&](const StageEvent& e) { seen = e; }));
    runtime.pointerDown(33.9, 44.2);
    runtime.step();
    EXPECT_EQ(seen.type, "mouseDown");
    EXPECT_DOUBLE_EQ(seen.stageX, 33.9);
    // The event keeps the fraction, 33.9, while the hub's reading is cut to the whole number 33.
    EXPECT_EQ(hub._mouseX(), 33);
    EXPECT_EQ(hub._mouseY(), 44);
    EXPECT_EQ(hub._width(), 1140);
    EXPECT_EQ(hub._height(), 720);
    hub._frameRate(1);
    EXPECT_EQ(runtime.stage().frameRate(), 1u);
}

TEST_F(Hub, DisposeReleasesEverything) {
    int frames = 0;
    hub._onEnterFrame().add([&] { ++frames; });
    auto cb = recorder(1);
    hub._addEventListener("mouseDown", cb);
    hub._dispose();
    EXPECT_FALSE(runtime.stage().hasListeners("mouseDown"));
    EXPECT_EQ(runtime.stage().enterFrame().numListeners(), 0u);
    tap();
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(calls.empty());
    // After disposal the getters still answer, with zero or null, whereas adding a listener
    // throws.
    EXPECT_EQ(hub._width(), 0);
    EXPECT_EQ(hub._frameRate(), 0u);
    EXPECT_EQ(hub._getStage(), nullptr);
    hub._removeEventListener("mouseDown", cb);  // does nothing
    EXPECT_ANY_THROW(hub._addEventListener("mouseDown", cb));
}
