/*
 * Fires projectiles across a fixture stage and checks where they land, when they report it and
 * when they vanish. Each shot is given its completion callback, positions and flight time before
 * it is played, since playing it hands ownership to the keeper. The raw pointers kept afterwards
 * serve to watch the flying sprite and the removal. Arrival and removal are separate moments: the
 * callback comes first, and the shot stays on for its fading before it is removed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectFixture.h"
#include "graphics/animations/FreezeShot.h"
#include "graphics/animations/NewFishShot.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::graphics {
namespace {

using gstage::LayerDepthConfiguration;
using test::EffectFixture;

constexpr auto kCustom = LayerDepthConfiguration::CUSTOM_GRAPHICS;


TEST(NewFishShot, CallsBackOnceOnItsTthUpdateLandsWithItsOffsetAndEndsTwentyLater) {
    for (const int time : {20, 35}) {
        EffectFixture f;
        const auto sprites = f.spritesOut();
        const auto tweens = f.tweensRunning();
        // The offsets fit (0.5 - draw) * 8: 0.25 gives +2 and 0.75 gives -2, so the goal (400,
        // 300) becomes (402, 298).
        f.randoms = {0.25, 0.75};  // goal offset (+2, -2)
        auto shot = std::make_unique<NewFishShot>(4);
        int arrivals = 0;
        int arrivalUpdate = 0;
        int updates = 0;
        shot->_completed = [&] {
            ++arrivals;
            arrivalUpdate = updates;
        };
        shot->_setPosition(100, 100);
        shot->_setEndPosition(400, 300);
        shot->_setTime(time);
        auto* s = AnimationKeeper::_play(f.stage(), std::move(shot));
        auto* fish = s->_projectile;
        EXPECT_EQ(fish->_getGTexture()->id(), "fishCross1_classic");
        // The callback captures this counter by reference, so it records the number of the update
        // that is running when the shot arrives, for example 20 for a time of 20.
        for (updates = 1; updates <= time; ++updates) f.frames(1);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(arrivalUpdate, time);
        EXPECT_EQ(fish->x(), 402);
        EXPECT_EQ(fish->y(), 298);
        gstage::GSpriteGstage* flash = nullptr;
        for (auto* p : f.layer(kCustom))
            if (p->_getGTexture()->id() == "bigBubble") flash = p;
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->x(), 402);
        EXPECT_EQ(flash->y(), 298);
        f.frames(5);
        // The last picture in the layer is the newest, so this finds the bubble that was added
        // most recently, after the landing.
        auto* trail = f.layer(kCustom).back();
        EXPECT_EQ(trail->_getGTexture()->id(), "bubbles") << "the trail goes on while the fish fades";
        EXPECT_EQ(trail->x(), 402);
        // With the 5 updates above this makes 19 since the arrival; the next one is the twentieth
        // and removes the shot.
        f.frames(14);
        EXPECT_FALSE(s->removed());
        f.frames(1);
        EXPECT_TRUE(s->removed());
        EXPECT_EQ(arrivals, 1);
        f.frames(41);  // the last trail bubbles
        EXPECT_EQ(f.spritesOut(), sprites);
        EXPECT_EQ(f.tweensRunning(), tweens);
    }
}

// The picture number is 5 minus the lives. No update runs here, so the right picture must be in
// place as soon as the shot is played.
TEST(NewFishShot, ShowsTheClassicFishForItsLives) {
    EffectFixture f;
    for (const auto& [lifes, picture] : {std::pair{4, "fishCross1_classic"}, std::pair{3, "fishCross2_classic"},
                                         std::pair{2, "fishCross3_classic"}, std::pair{1, "fishCross4_classic"}}) {
        auto shot = std::make_unique<NewFishShot>(lifes);
        shot->_setTime(20);
        auto* s = AnimationKeeper::_play(f.stage(), std::move(shot));
        EXPECT_EQ(s->_projectile->_getGTexture()->id(), picture);
    }
}

TEST(FreezeShot, BendsThroughARandomPointAndEndsFifteenUpdatesAfterArrival) {
    EffectFixture f;
    const auto sprites = f.spritesOut();
    f.randoms = {0.5, 0.5, 0.25};  // no goal offset; control point 150 px to the right of the start
    auto shot = std::make_unique<FreezeShot>();
    int arrivals = 0;
    shot->_completed = [&] { ++arrivals; };
    shot->_setPosition(100, 100);
    shot->_setEndPosition(100, 400);
    shot->_setTime(30);
    auto* s = AnimationKeeper::_play(f.stage(), std::move(shot));
    auto* light = s->_projectile;
    f.frames(15);
    // Half way along the curve: a quarter of the start, half the control point, a quarter of the goal.
    EXPECT_NEAR(light->x(), 0.25 * 100 + 0.5 * 250 + 0.25 * 100, 1e-9);
    EXPECT_NEAR(light->y(), 0.25 * 100 + 0.5 * 100 + 0.25 * 400, 1e-9);
    f.frames(14);
    EXPECT_EQ(arrivals, 0);
    f.frames(1);
    EXPECT_EQ(arrivals, 1);
    f.frames(14);
    EXPECT_FALSE(s->removed());
    f.frames(1);
    EXPECT_TRUE(s->removed());
    // Further updates after the removal must not call back a second time.
    f.frames(20);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(f.spritesOut(), sprites);
}

// A time of 0 must neither block the arrival nor skip the callback: it comes on the first update.
TEST(NewFishShot, AShotWithoutATimeStillArrives) {
    EffectFixture f;
    auto shot = std::make_unique<NewFishShot>(2);
    int arrivals = 0;
    shot->_completed = [&] { ++arrivals; };
    shot->_setTime(0);
    AnimationKeeper::_play(f.stage(), std::move(shot));
    f.frames(1);
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace morvi::graphics
