/*
 * Drives a coin flight by hand, one _update() per frame, and checks when it arrives, how often it
 * signals and what it returns to the shared pool. A flight is set up with _init(), started with
 * _playAndShow(), and can be replayed after _hideAndStop() and _setDefault().
 */
#include "graphics/animations/FlyFlare.h"

#include <gtest/gtest.h>

#include "EffectFixture.h"

namespace morvi::graphics {
namespace {

using test::EffectFixture;

// The index and the unchecked cast rely on the order in which the flare fills its container: the
// coin is child 1 and the light child 2.
gstage::GSpriteElementary* coin(FlyFlare& f) {
    return static_cast<gstage::GSpriteElementary*>(f._getGraphics()->getChildAt(1));
}
gstage::GSpriteElementary* light(FlyFlare& f) {
    return static_cast<gstage::GSpriteElementary*>(f._getGraphics()->getChildAt(2));
}

TEST(FlyFlare, ArrivesOnTheFrameItsDistanceGivesAndSignalsOncePerFlight) {
    EffectFixture fx;
    FlyFlare flare(0xF7DC16);
    int arrivals = 0;
    flare.SIGNAL_GOLD_ANIMATION_FINISH.add([&] { ++arrivals; });
    flare._init(10, 20, 310, 420);  // 500 pixels
    EXPECT_EQ(flare._flightFrames(), 50);
    for (int i = 0; i < 5; ++i) flare._update();
    EXPECT_EQ(coin(flare)->x(), 10) << "nothing moves before it plays";
    EXPECT_FALSE(flare._getGraphics()->visible());

    // The second round replays the same flare without a new _init(), so the route must survive the
    // reset and the signal must fire again.
    for (int round = 0; round < 2; ++round) {
        flare._hideAndStop();
        flare._setDefault();
        flare._playAndShow();
        EXPECT_TRUE(flare._getGraphics()->visible());
        EXPECT_DOUBLE_EQ(light(flare)->scaleX(), 2);
        for (int i = 0; i < 49; ++i) flare._update();
        EXPECT_EQ(arrivals, round);
        EXPECT_TRUE(coin(flare)->visible());
        flare._update();
        EXPECT_EQ(arrivals, round + 1);
        EXPECT_FALSE(coin(flare)->visible());
        EXPECT_EQ(light(flare)->x(), 310);
        EXPECT_EQ(light(flare)->y(), 420);
        // The light outlasts the coin; these extra frames let the flight stop without a second
        // signal.
        for (int i = 0; i < 60; ++i) flare._update();
        EXPECT_EQ(arrivals, round + 1);
        EXPECT_FALSE(flare._isPlaying());
    }
}

TEST(FlyFlare, AFlightWithNoDistanceStillArrives) {
    EffectFixture fx;
    FlyFlare flare(0xFFFFFF);
    int arrivals = 0;
    flare.SIGNAL_GOLD_ANIMATION_FINISH.add([&] { ++arrivals; });
    // Offsets of 4 and 3 give 5 pixels, less than the 10 covered per frame in the first test.
    flare._init(100, 100, 104, 103);
    flare._playAndShow();
    flare._update();
    EXPECT_EQ(arrivals, 1);
}

TEST(FlyFlare, GivesItsPicturesBackToTheSharedPool) {
    EffectFixture fx;
    const auto before = gui::StaticManager::spritePool()->pointer();
    {
        FlyFlare flare(0xF7DC16);
        flare._init(0, 0, 100, 0);
        flare._playAndShow();
        flare._update();
        EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), before + 5);
    }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), before);
}

}  // namespace
}  // namespace morvi::graphics
