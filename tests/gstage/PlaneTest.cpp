/*
 * Covers a textured mesh whose top edge swings sideways while its bottom edge stands still.
 * Drawing drives the movement: each render of a plane with a texture adds _speed to the phase
 * _iterator, and the top corners then shift by sin(phase) * _strong. The tests inject the random
 * source that picks the starting phase, so the expected positions can be computed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gstage/Plane.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/TextureAtlas.h"

using morvi::gstage::Plane;
using morvi::platform::IntRect;
using morvi::platform::TextureTrim;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// Fixes the starting phase at 0.5 * 3.14 = 1.57, close to the top of the sine.
double fixedRandom() { return 0.5; }

}  // namespace

TEST(Plane, StartsAtARandomPhaseWithTheDefaultSway) {
    Plane p([] { return 0.25; });
    // The random number is spread over half a sine period, so planes made together need not sway
    // in step.
    EXPECT_DOUBLE_EQ(p._iterator, 0.25 * 3.14);
    EXPECT_EQ(p._strong, 20);
    EXPECT_EQ(p._speed, 0.04);
    EXPECT_FALSE(p.mouseEnabled());
    EXPECT_FALSE(p.mouseChildren());
}

TEST(Plane, TwoTrianglesOverTheUntrimmedSizeInDesignPixels) {
    NullScene s;
    // Trimmed to 50 x 40 from 80 x 60, half-size atlas: 160 x 120 design pixels.
    auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(64, 64), 2);
    auto t = atlas->addSubTexture("weed", IntRect{0, 0, 50, 40}, TextureTrim{10, 4, 80, 60});
    Plane p(fixedRandom);
    p._setTexture(t);
    EXPECT_EQ(p._getGTexture(), t);
    // Pairs of x and y for two triangles: top left, top right, bottom left, then top right, bottom
    // right, bottom left. The sway test relies on this order when it picks corners.
    const float expected[] = {0, 0, 160, 0, 0, 120, 160, 0, 160, 120, 0, 120};
    ASSERT_EQ(p.meshVertices().size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(p.meshVertices()[i], expected[i]) << i;
    // The same corner order as the positions, from 0 to 1 across the picture.
    const float uvs[] = {0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1};
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(p.meshUvs()[i], uvs[i]) << i;
}

TEST(Plane, TheTopEdgeSwaysWithinItsStrengthAndTheBottomNeverMoves) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("weed", solidPicture(30, 50));
    Plane p(fixedRandom);
    p._setTexture(t);
    p._strong = 10;
    p._speed = 0.1;
    p.x(40);
    p.y(20);
    s.renderer.root().addChild(p);
    const double start = p._iterator;
    double widest = 0;
    // 80 steps of 0.1 make 8 radians, more than a full turn of about 6.28, so the sway passes both
    // extremes.
    for (int frame = 1; frame <= 80; ++frame) {
        s.renderer.render();
        // The phase moves once per drawing, before the corners are read.
        EXPECT_NEAR(p._iterator, start + frame * 0.1, 1e-9);
        const double sway = std::sin(p._iterator) * 10;
        EXPECT_NEAR(p.swayOffset(), sway, 1e-12);
        const auto v = p.meshVertices();
        // Top corners 0, 1 and 3 follow the sway; bottom corners 2, 4 and 5 stay.
        EXPECT_NEAR(v[0], 0 + sway, 1e-5);
        EXPECT_NEAR(v[2], 30 + sway, 1e-5);
        EXPECT_NEAR(v[6], 30 + sway, 1e-5);
        EXPECT_EQ(v[4], 0);
        EXPECT_EQ(v[8], 30);
        EXPECT_EQ(v[10], 0);
        // Only x sways. The y values at 1, 3 and 7 belong to the top corners, all others to the
        // bottom at 50.
        for (std::size_t i = 1; i < 12; i += 2) EXPECT_EQ(v[i], i == 1 || i == 3 || i == 7 ? 0 : 50);
        EXPECT_LE(std::abs(sway), 10);
        widest = std::max(widest, std::abs(sway));
        // What is drawn is the swayed polygon at the node's position.
        const auto& drawn = s.renderer.lastFrame().vertices();
        ASSERT_EQ(drawn.size(), 6u);
        EXPECT_NEAR(drawn[0].x, 40 + sway, 1e-4);
        EXPECT_NEAR(drawn[2].y, 20 + 50, 1e-4);
    }
    // Steps of 0.1 miss a peak by at most 0.05 radians, and cos(0.05) * 10 is still about 9.99.
    EXPECT_GT(widest, 9.9);
}

TEST(Plane, WithoutTextureNothingIsDrawnAndThePhaseStays) {
    NullScene s;
    Plane p(fixedRandom);
    s.renderer.root().addChild(p);
    const double start = p._iterator;
    s.renderer.render();
    // The phase moves only with a drawing, so a plane that waits for its texture does not advance.
    EXPECT_EQ(p._iterator, start);
    EXPECT_TRUE(s.renderer.lastFrame().vertices().empty());
}

TEST(Plane, CleanResetsAllButThePhase) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("weed", solidPicture(30, 50));
    Plane p(fixedRandom);
    p._setTexture(t);
    p._strong = 6;
    p._speed = 0.1;
    p.x(5);
    p.scaleX(2);
    p.alpha(0.5);
    p.rotation(1);
    p.red(2);
    p.visible(false);
    p.mouseEnabled(true);
    s.renderer.root().addChild(p);
    p.visible(true);
    s.renderer.render();
    // Read after the render, which has moved it from 1.57 to 1.67.
    const double phase = p._iterator;
    p._clean();
    EXPECT_EQ(p._getGTexture(), nullptr);
    EXPECT_EQ(p.texture(), nullptr);
    EXPECT_TRUE(p.meshVertices().empty());
    // Zero although the kept phase would give sin(1.67) * 20, about 19.9: without a texture there
    // is no offset.
    EXPECT_EQ(p.swayOffset(), 0);
    EXPECT_EQ(p._strong, 20);
    EXPECT_EQ(p._speed, 0.04);
    EXPECT_EQ(p._iterator, phase);
    EXPECT_EQ(p.x(), 0);
    EXPECT_EQ(p.scaleX(), 1);
    EXPECT_EQ(p.alpha(), 1);
    EXPECT_EQ(p.rotation(), 0);
    EXPECT_EQ(p.red(), 1);
    EXPECT_TRUE(p.visible());
    EXPECT_FALSE(p.mouseEnabled());
    EXPECT_FALSE(p.mouseChildren());
}
