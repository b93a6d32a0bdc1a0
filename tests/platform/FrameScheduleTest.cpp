/*
 * Feeds made-up times in milliseconds to a FrameSchedule and checks when it reports a frame as due
 * and where the next one falls.
 */
#include <gtest/gtest.h>

#include "platform/runtime/FrameSchedule.h"

using morvi::platform::FrameSchedule;

TEST(FrameSchedule, FramesFallOnAnAbsoluteGridWithoutDrift) {
    FrameSchedule s(25);
    s.reset(0);
    int frames = 0;
    // Wake-ups that are always a little late never shift the grid.
    for (double now = 0; now < 1000; now += 1.7)
        if (s.frameDue(now)) ++frames;
    // Due times 0, 25, 50 up to 975 make 40 frames.
    EXPECT_EQ(frames, 40);
    EXPECT_DOUBLE_EQ(s.nextDue(), 1000);
}

TEST(FrameSchedule, AStallGetsAtMostFourCatchUpFramesThenTheScheduleRestarts) {
    FrameSchedule s(25);
    s.reset(0);
    EXPECT_TRUE(s.frameDue(0));
    int burst = 0;
    while (s.frameDue(1000)) ++burst;  // a one-second stall
    // The rest of the missed frames is dropped, and the next one is due a period after the stall,
    // at 1000 + 25.
    EXPECT_EQ(burst, 1 + FrameSchedule::MAX_CATCH_UP);
    EXPECT_DOUBLE_EQ(s.nextDue(), 1025);
    EXPECT_FALSE(s.frameDue(1010));
    EXPECT_TRUE(s.frameDue(1025));
}

TEST(FrameSchedule, ARateChangeRestartsFromNow) {
    FrameSchedule s(25);
    s.reset(0);
    s.frameDue(0);
    // The new period of 1000 counts from time 10, so the old due time of 25 no longer applies.
    s.setPeriod(1000, 10);
    EXPECT_FALSE(s.frameDue(500));
    EXPECT_TRUE(s.frameDue(1010));
    EXPECT_DOUBLE_EQ(s.nextDue(), 2010);
}
