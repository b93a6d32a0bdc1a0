/*
 * Drives the static call queue with frames from a headless runtime and checks on which frame each
 * queued step runs. An active queue takes a step on one frame, counts its delay down on the
 * following ones and runs it on the frame after that, so a delay of d costs d + 2 frames. The
 * cases also cover pausing, parameters, steps that change the queue and steps that throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/QueueCallFunction.h"
#include "platform/runtime/HeadlessRuntime.h"

using morvi::foundation::FunctionCall;
using morvi::foundation::QueueCallFunction;
using morvi::platform::HeadlessRuntime;
using morvi::platform::Value;

namespace {

struct Queue : ::testing::Test {
    HeadlessRuntime runtime;
    std::vector<std::string> log;

    void SetUp() override {
        // The queue is static and outlives the fixture, so leftover steps are cleared here and in
        // TearDown, before it is given this test's stage.
        QueueCallFunction::_clear();
        QueueCallFunction::_setFrameSource(&runtime.stage());
    }
    void TearDown() override { QueueCallFunction::_clear(); }

    // Frame numbers (from 1 after activation) on which each step ran.
    std::vector<std::uint64_t> ranOn;
    void addStep(std::int32_t delay) {
        // During a frame the runtime's count still holds the frames already finished, hence the +
        // 1.
        QueueCallFunction::_addFunctionCall([this] { ranOn.push_back(runtime.frameCount() + 1); }, delay, "step");
    }
};

}  // namespace

TEST_F(Queue, StartUpDelaysRunOnTheThirdSixthAndTwelfthFrames) {
    QueueCallFunction::_activate();
    addStep(1);
    addStep(1);
    addStep(4);
    runtime.step(20);
    // Delay 1: taken on frame 1, counted to 0 on 2, run on 3; the second likewise on 4, 5 and 6.
    // Delay 4: taken on 7, counted on 8 to 11, run on 12.
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{3, 6, 12}));
}

TEST_F(Queue, DelayZeroStepsRunEverySecondFrame) {
    addStep(0);
    addStep(0);
    addStep(0);
    runtime.step(5);  // inactive: nothing is taken
    EXPECT_TRUE(ranOn.empty());
    QueueCallFunction::_activate();
    runtime.step(7);
    // taken on 6, run on 7; taken 8, run 9; taken 10, run 11
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{7, 9, 11}));
}

TEST_F(Queue, DeactivateHoldsTheCountdownAndActivateContinuesIt) {
    QueueCallFunction::_activate();
    QueueCallFunction::_activate();  // one handler only
    EXPECT_EQ(runtime.stage().enterFrame().numListeners(), 1u);
    addStep(4);
    runtime.step(3);  // taken on 1, counts 4 -> 2
    QueueCallFunction::_deactivate();
    QueueCallFunction::_deactivate();  // inactive already: nothing
    EXPECT_EQ(runtime.stage().enterFrame().numListeners(), 0u);
    // Ten frames are more than the two still to count, so an empty list shows that the countdown
    // stands still. Had it started over, the step would run after frame 16.
    runtime.step(10);
    EXPECT_TRUE(ranOn.empty());
    QueueCallFunction::_activate();
    runtime.step(3);  // counts 2 -> 0 on frames 14 and 15, runs on 16
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{16}));
}

TEST_F(Queue, ParametersArePassedOnlyWhenTrueAndFunctionsCalledWhenTheStepRuns) {
    std::vector<Value> got;
    auto record = [&](const Value& v) { got.push_back(v); };
    int produced = 0;
    QueueCallFunction::_addFunctionCall(record, 0, "value", Value("CLASSIC"));
    for (Value falsy : {Value(0), Value(false), Value(""), Value()})
        QueueCallFunction::_addFunctionCall(record, 0, "falsy", falsy);
    QueueCallFunction::_addFunctionCall(record, 0, "producer", FunctionCall::Parameter(std::function<Value()>([&] {
                                            ++produced;
                                            return Value("SKIN");
                                        })));
    QueueCallFunction::_activate();
    // Six steps at two frames each: five have run by frame 10, and the producer's turn comes on
    // frame 12.
    runtime.step(10);
    EXPECT_EQ(produced, 0);  // not when added, not before its step runs
    runtime.step(2);
    EXPECT_EQ(produced, 1);
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], Value("CLASSIC"));
    // Zero, false, the empty string and null all reach the function as null, not as the value
    // given.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(got[i].isNull()) << i;
    EXPECT_EQ(got[5], Value("SKIN"));
}

TEST_F(Queue, AStepMayDeactivateAndAddSteps) {
    QueueCallFunction::_addFunctionCall(
        [this] {
            log.push_back("menu");
            QueueCallFunction::_deactivate();
            QueueCallFunction::_addFunctionCall([this] { log.push_back("after"); }, 0, "after");
        },
        0, "menu");
    QueueCallFunction::_activate();
    // The added step stays queued however many frames pass, because the running step has
    // deactivated the queue.
    runtime.step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"menu"}));
    QueueCallFunction::_activate();  // the menu's ready signal
    runtime.step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"menu", "after"}));
}

TEST_F(Queue, ExecuteCurrentRunsAtOnceWhateverTheDelay) {
    // The queue is never activated and no frame is stepped, so neither the delay nor the frame
    // handler plays a part.
    addStep(100);
    QueueCallFunction::_executeCurrentFunction();
    EXPECT_EQ(ranOn.size(), 1u);
    QueueCallFunction::_executeCurrentFunction();  // empty: nothing
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST_F(Queue, AThrowingStepIsClearedAndTheNextOneFollows) {
    QueueCallFunction::_addFunctionCall([] { throw std::runtime_error("boom"); }, 0, "bad");
    addStep(0);
    std::string error;
    runtime.uncaughtError.add([&](const std::string& e) { error = e; });
    QueueCallFunction::_activate();
    runtime.step(4);
    EXPECT_EQ(error, "boom");
    // The bad step is taken on frame 1 and throws on 2. The runtime reports the error and goes on,
    // so the next step is taken on 3 and runs on 4.
    EXPECT_EQ(ranOn, (std::vector<std::uint64_t>{4}));
}
