/*
 * Plays short-lived effects on a fixture stage and checks their motion, their end and what they
 * give back. A typical test queues the effect's random draws first, notes how many sprites and
 * tweens are out, then sets up the particle and hands it to the keeper's play call. The queue has
 * to be filled before that, because the draws decide heading, speed and lifetime. Time moves only
 * through the fixture's frame calls, so the checks count updates exactly. The last test needs no
 * stage: it drives a mover directly on a sprite of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EffectFixture.h"
#include "graphics/animations/PoopParticle.h"
#include "graphics/animations/SineParticle.h"
#include "graphics/animations/TweenImplosionParticle.h"
#include "graphics/animations/TweenLineParticle.h"
#include "graphics/animations/TweenPath.h"
#include "graphics/animations/TweenPathBubble.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::graphics {
namespace {

using gstage::LayerDepthConfiguration;
using test::EffectFixture;

// Updates until the effect removes itself; the count of updates it took.
int lifetime(EffectFixture& f, const gstage::Animation& a, int limit = 200) {
    // Counting starts at 1, so an effect that ends during the first update yields 1. The animation
    // is read after it has ended, so its object must outlive its own removal.
    for (int n = 1; n <= limit; ++n) {
        f.frames(1);
        if (a.removed()) return n;
    }
    // An effect still running at the limit yields -1, which no expected lifetime equals.
    return -1;
}

TEST(TweenLineParticle, LivesByItsShrinkAndBendsOverClockwiseFromStraightUp) {
    struct Case {
        double power, shrink;
        int frames;
    };
    // Draws: heading (0.5 is straight up), power, shrink, picture.
    for (const Case c : {Case{0.0, 0.0, 25}, Case{0.999999, 0.999999, 43}}) {
        EffectFixture f;
        f.randoms = {0.5, c.power, c.shrink, 0.0};
        const auto before = f.spritesOut();
        auto p = std::make_unique<TweenLineParticle>();
        p->_setPosition(100, 200);
        auto* line = AnimationKeeper::_play(f.stage(), std::move(p));
        auto* sprite = f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS).at(0);
        EXPECT_EQ(sprite->_getGTexture()->id(), "poopMorvi");
        f.frames(1);
        // With a power draw of 0 the first step is 7 * 0.8 = 5.6 pixels, so the sprite goes from y
        // 200 to 194.4; with a draw near 1 it is about 9.6.
        const double firstStep = (7 + c.power * 5) * 0.8;
        EXPECT_NEAR(sprite->x(), 100, 1e-9);
        EXPECT_NEAR(sprite->y(), 200 - firstStep, 1e-9);
        f.frames(1);
        EXPECT_GT(sprite->x(), 100) << "straight up bends clockwise";
        // Two updates ran before the count began, hence the + 2.
        EXPECT_EQ(lifetime(f, *line) + 2, c.frames);
        EXPECT_EQ(f.spritesOut(), before);
    }
}

TEST(PoopParticle, EachParticleStartsOneSizeOutAndThePuffEndsWithItsLongestLife) {
    EffectFixture f;
    // Per particle: picture, heading, life. Lives 10, 12, 25, 14, 11.
    for (double life : {0.0, 0.1, 0.9999, 0.25, 0.05}) f.randoms.insert(f.randoms.end(), {0.4, life * 0.9, life});
    const auto before = f.spritesOut();
    auto p = std::make_unique<PoopParticle>(5, 15);
    p->_setPosition(300, 200);
    auto* puff = AnimationKeeper::_play(f.stage(), std::move(p));
    const auto pictures = f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS);
    ASSERT_EQ(pictures.size(), 5u);
    for (auto* s : pictures) {
        // Distance from the centre is checked instead of x and y, so the test holds for whatever
        // heading each particle drew.
        EXPECT_NEAR(std::hypot(s->x() - 300, s->y() - 200), 15, 1e-9);
        EXPECT_EQ(s->blendMode(), platform::BlendMode::Add);
        EXPECT_EQ(s->_getGTexture()->id(), "poopMorvi");
    }
    f.frames(10);
    EXPECT_EQ(f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS).size(), 4u) << "the life of 10 is over";
    // This makes 24 updates in all, one short of the longest life of 25, so the puff must still be
    // there.
    f.frames(14);
    EXPECT_FALSE(puff->removed());
    f.frames(1);
    EXPECT_TRUE(puff->removed());
    EXPECT_EQ(f.spritesOut(), before);
}

// With no particle whose end could finish the puff, it has to end on its first update instead of
// staying on the stage forever.
TEST(PoopParticle, APuffWithoutParticlesStillEnds) {
    EffectFixture f;
    auto* puff = AnimationKeeper::_play(f.stage(), std::make_unique<PoopParticle>(0, 15));
    EXPECT_EQ(lifetime(f, *puff), 1);
}

TEST(TweenPath, AFlakeShrinksForEightToFifteenFramesAndGivesBackItsPictureAndTween) {
    // The two draws sit at the ends of the random range: 0 gives the shortest life of 8 updates,
    // and a value just under 1 gives 15, not 16.
    for (const auto& [r, frames] : {std::pair{0.0, 8}, std::pair{0.99999, 15}}) {
        EffectFixture f;
        f.randoms = {r};
        const auto sprites = f.spritesOut();
        const auto tweens = f.tweensRunning();
        auto p = std::make_unique<TweenPath>(config::BitmapkontextNames::iceFlake, platform::BlendMode::Normal);
        p->_setPosition(40, 50);
        auto* flake = AnimationKeeper::_play(f.stage(), std::move(p));
        auto* s = f.layer(LayerDepthConfiguration::CUSTOM_GRAPHICS).at(0);
        EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
        EXPECT_EQ(s->x(), 40);
        f.frames(frames - 1);
        EXPECT_GT(s->scaleX(), 0.01);
        EXPECT_FALSE(flake->removed());
        f.frames(1);
        EXPECT_TRUE(flake->removed());
        // Sprites and tweens are counted one update after the removal, not on the same one.
        f.frames(1);
        EXPECT_EQ(f.spritesOut(), sprites);
        EXPECT_EQ(f.tweensRunning(), tweens);
    }
}

TEST(TweenPathBubble, ABubbleDriftsTwentyWholePixelsAndFadesForTwentyToThirtyNineFrames) {
    EffectFixture f;
    f.randoms = {0.0, 0.25};  // 20 frames, heading to the right
    const auto sprites = f.spritesOut();
    const auto tweens = f.tweensRunning();
    auto p = std::make_unique<TweenPathBubble>(config::BitmapkontextNames::bubbles, platform::BlendMode::Normal);
    p->_setPosition(100.7, 200.3);
    auto* bubble = AnimationKeeper::_play(f.stage(), std::move(p));
    auto* s = f.layer(LayerDepthConfiguration::CUSTOM_GRAPHICS).at(0);
    f.frames(19);
    // Progress follows a quarter sine wave: after 19 of 20 frames q is about 0.997, so x is about
    // 119.94 and alpha about 0.003.
    const double q = std::sin(19.0 / 20 * M_PI / 2);
    EXPECT_NEAR(s->x(), 100 + q * (120 - 100), 1e-9) << "from and to whole pixels";
    EXPECT_NEAR(s->alpha(), 1 - q, 1e-9);
    EXPECT_FALSE(bubble->removed());
    f.frames(1);
    EXPECT_TRUE(bubble->removed());
    f.frames(1);
    EXPECT_EQ(f.spritesOut(), sprites);
    EXPECT_EQ(f.tweensRunning(), tweens);

    // A draw just under 1 gives the longest life, 39 updates; the heading is not checked here.
    f.randoms = {0.99999};
    auto* slow = AnimationKeeper::_play(
        f.stage(), std::make_unique<TweenPathBubble>(config::BitmapkontextNames::bubbles, platform::BlendMode::Normal));
    EXPECT_EQ(lifetime(f, *slow), 39);
}

TEST(TweenImplosionParticle, ReachesTheCentreAfterThirtyFramesVanishesOnTheThirtyFourthAndEndsOnTheFiftieth) {
    EffectFixture f;
    const auto sprites = f.spritesOut();
    const auto tweens = f.tweensRunning();
    auto p = std::make_unique<TweenImplosionParticle>();
    p->_setPosition(10.6, 20);
    p->_setGoalPosition(110, 220);
    auto* light = AnimationKeeper::_play(f.stage(), std::move(p));
    auto* s = f.layer(LayerDepthConfiguration::GRAPHICS_EFFECTS).at(0);
    EXPECT_EQ(s->blendMode(), platform::BlendMode::Add);
    EXPECT_EQ(s->_getGTexture()->id(), "implosionLight");
    f.frames(29);
    EXPECT_LT(s->x(), 110);
    f.frames(1);
    EXPECT_EQ(s->x(), 110);
    EXPECT_EQ(s->y(), 220);
    // Updates 31 to 33 pass at the goal with the light still visible; the next one, the 34th,
    // takes alpha below zero. The 15 after that reach update 49, one before the end.
    f.frames(3);
    EXPECT_GT(s->alpha(), 0);
    f.frames(1);
    EXPECT_LT(s->alpha(), 0) << "nothing drawn from the 34th update";
    f.frames(15);
    EXPECT_FALSE(light->removed());
    f.frames(1);
    EXPECT_TRUE(light->removed());
    f.frames(1);
    EXPECT_EQ(f.spritesOut(), sprites);
    EXPECT_EQ(f.tweensRunning(), tweens);
}

TEST(SineParticle, RisesAndSwaysThenResetsToItsStart) {
    // The mover works on a plain sprite handed to it by pointer, so the sprite is declared first
    // and outlives it.
    gstage::GSpriteGstage picture;
    SineParticle mover(1, 0, 20, 0.02, 0);
    mover._init(50, 300, &picture);
    for (int i = 0; i < 10; ++i) mover._update();
    EXPECT_NEAR(picture.y(), 290, 1e-9);
    // Ten updates at a phase step of 0.02 give sin(0.2), a sway of about 3.97 pixels to the right,
    // while y has risen one pixel per update.
    EXPECT_NEAR(picture.x(), 50 + 20 * std::sin(0.2), 1e-9);
    EXPECT_NEAR(mover._currentLength, 10, 1e-9);
    mover._reset();
    EXPECT_EQ(picture.x(), 50);
    EXPECT_EQ(picture.y(), 300);
    EXPECT_EQ(mover._currentLength, 0);
    mover._update();
    EXPECT_NEAR(picture.x(), 50 + 20 * std::sin(0.02), 1e-9) << "the sway starts again from its start phase";
}

}  // namespace
}  // namespace morvi::graphics
