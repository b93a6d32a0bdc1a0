/*
 * Plays lightning effects through AnimationKeeper on the in-game stage and reads the resulting
 * sprites straight out of the stage layers. Size, position and layer are checked first, then the
 * exact update on which a part disappears. Sprite and tween counts taken before an effect starts
 * are the baseline it has to return to. The random queue of the fixture makes the spray
 * repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EffectFixture.h"
#include "graphics/animations/EletricParticle.h"
#include "graphics/animations/TweenLight.h"
#include "graphics/animations/TweenLightStartBoom.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::graphics {
namespace {

using gstage::LayerDepthConfiguration;
using test::EffectFixture;

constexpr auto kEffects = LayerDepthConfiguration::GRAPHICS_EFFECTS;
constexpr auto kCustom = LayerDepthConfiguration::CUSTOM_GRAPHICS;

TEST(TweenLight, WidthFactorByLengthSpanAndTheFlashWhereItLands) {
    struct Case {
        double gx, gy;
        std::int32_t layer;
        double factor;
    };
    // Side neighbours, diagonal neighbours, the same point, a strike on layer 5.
    for (const Case c : {Case{178, 100, -1, 1}, Case{178, 178, -1, 3.5}, Case{100, 100, -1, 1},
                         Case{100, 400, kCustom, 3.5}}) {
        EffectFixture f;
        const auto sprites = f.spritesOut();
        const auto tweens = f.tweensRunning();
        auto p = std::make_unique<TweenLight>(c.layer);
        p->_setPosition(100, 100);
        p->_setGoalPosition(c.gx, c.gy);
        // Ownership moves into the keeper here, and bolt is just a pointer for watching.
        auto* bolt = AnimationKeeper::_play(f.stage(), std::move(p));
        const auto boltLayer = c.layer == -1 ? kEffects : c.layer;
        // The bolt is the backmost picture of its layer. The flash is looked up at the front of
        // the effects layer, even when the bolt itself was sent to another one.
        auto* s = f.layer(boltLayer).at(0);
        const double length = std::floor(std::hypot(c.gx - 100, c.gy - 100));
        EXPECT_NEAR(s->scaleY() * s->_getGTexture()->displayHeight(), length, 1e-9);
        EXPECT_NEAR(s->x(), std::trunc((100 + c.gx) / 2), 1);
        EXPECT_NEAR(s->y(), std::trunc((100 + c.gy) / 2), 1);
        // The scale is negative, so the picture is mirrored; a factor of 3.5 gives -1.05.
        EXPECT_DOUBLE_EQ(s->scaleX(), -0.3 * c.factor);
        auto* flash = f.layer(kEffects).back();
        EXPECT_EQ(flash->x(), c.gx);
        EXPECT_EQ(flash->y(), c.gy);
        f.frames(19);
        EXPECT_FALSE(bolt->removed());
        f.frames(1);
        EXPECT_TRUE(bolt->removed());
        // The bolt is gone after 19 + 1 updates, and the flash needs ten more.
        f.frames(10);
        EXPECT_EQ(f.spritesOut(), sprites) << "the flash ends 30 frames after the bolt was made";
        f.frames(1);
        EXPECT_EQ(f.tweensRunning(), tweens);
    }
}

TEST(TweenLightStartBoom, LosesItsBurstOnThe31stUpdateAndItsGlowOnThe51st) {
    EffectFixture f;
    const auto sprites = f.spritesOut();
    auto p = std::make_unique<TweenLightStartBoom>(kCustom);
    p->_setPosition(50, 60);
    auto* burst = AnimationKeeper::_play(f.stage(), std::move(p));
    ASSERT_EQ(f.layer(kCustom).size(), 2u);
    // The burst lies at index 0 and the glow above it at index 1, so the glow is the one left when
    // the layer shrinks to a single picture.
    auto* glow = f.layer(kCustom).at(1);
    EXPECT_EQ(glow->_getGTexture()->id(), "generatorTeslaLight");
    f.frames(30);
    EXPECT_EQ(f.layer(kCustom).size(), 2u);
    f.frames(1);
    EXPECT_EQ(f.layer(kCustom).size(), 1u);
    // 30 + 1 + 19 makes 50 updates: the glow has reached double size and is removed on the next
    // one.
    f.frames(19);
    EXPECT_NEAR(glow->scaleX(), 2, 1e-9);
    EXPECT_FALSE(burst->removed());
    f.frames(1);
    EXPECT_TRUE(burst->removed());
    EXPECT_EQ(f.spritesOut(), sprites);
}

TEST(EletricParticle, ASprayEndsWithItsLongestLivedSparkAndFlickers) {
    EffectFixture f;
    // 18 sparks of size 20: lives 14 (r = 0) to 33 (r just under 1).
    for (int i = 0; i < 18; ++i) f.randoms.insert(f.randoms.end(), {0.9, i / 18.0, i == 7 ? 0.99999 : 0.0});
    const auto sprites = f.spritesOut();
    auto p = std::make_unique<EletricParticle>(18, 20);
    p->_setPosition(200, 200);
    auto* spray = AnimationKeeper::_play(f.stage(), std::move(p));
    const auto sparks = f.layer(kEffects);
    ASSERT_EQ(sparks.size(), 18u);
    for (auto* s : sparks) EXPECT_NEAR(std::hypot(s->x() - 200, s->y() - 200), 20, 1e-9);
    f.randoms.assign(18, 0.9);  // every spark hidden on this update
    f.frames(1);
    for (auto* s : sparks) EXPECT_EQ(s->alpha(), 0);
    // This completes update 14, on which the 17 short-lived sparks end. The remaining one lasts 14
    // + 18 + 1 = 33.
    f.frames(13);
    EXPECT_EQ(f.layer(kEffects).size(), 1u);
    f.frames(18);
    EXPECT_FALSE(spray->removed());
    f.frames(1);
    EXPECT_TRUE(spray->removed());
    EXPECT_EQ(f.spritesOut(), sprites);
}

}  // namespace
}  // namespace morvi::graphics
