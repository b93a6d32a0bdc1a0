/*
 * Runs the hand cursor frame by frame and checks its pulse, its flashes and the keys that switch
 * press pulses and visibility. A pulse lasts 13 frames, so the test lets one end before it looks
 * for the next.
 */
#include <gtest/gtest.h>

#include "ingame/HudScene.h"
#include "ingame/MouseCursor.h"

namespace morvi::ingame::test {
namespace {

TEST(MouseCursor, PulsesOnceAtStartThenOnPressesAndKeys) {
    HudScene scene;
    MouseCursor cursor(scene.hub);
    scene.guiManager->_getLayer()._addChild(cursor._getGraphics());
    EXPECT_FALSE(cursor._isPulseDone());
    scene.frames(6);
    EXPECT_EQ(cursor._flashes(), 0u);
    scene.frames(1);
    EXPECT_EQ(cursor._flashes(), 4u) << "the flashes come on the pulse's 7th frame";
    scene.frames(6);
    EXPECT_TRUE(cursor._isPulseDone());
    EXPECT_NEAR(cursor._getContainer()->scaleX(), 1.565, 0.01);
    scene.frames(40);
    EXPECT_EQ(cursor._flashes(), 0u) << "faded and pooled";

    scene.rt.keyDown(MouseCursor::KEY_TOGGLE_PRESSES);
    scene.frames(1);
    scene.tap(600, 400);
    EXPECT_TRUE(cursor._isPulseDone()) << "presses no longer pulse";
    // The pulse key works even while pulses on presses are switched off.
    scene.rt.keyDown(MouseCursor::KEY_PULSE);
    scene.frames(1);
    EXPECT_FALSE(cursor._isPulseDone());
    scene.rt.keyDown(MouseCursor::KEY_TOGGLE_HAND);
    scene.frames(1);
    EXPECT_FALSE(cursor._getContainer()->visible());
    scene.rt.keyDown(MouseCursor::KEY_TOGGLE_PRESSES);
    // Twenty frames outlast the key's pulse, so an unfinished pulse after the tap can only come
    // from the tap itself.
    scene.frames(20);
    scene.tap(600, 400);
    EXPECT_FALSE(cursor._isPulseDone()) << "pulsing on press again";
    EXPECT_DOUBLE_EQ(cursor._getContainer()->x(), 600);
}

}  // namespace
}  // namespace morvi::ingame::test
