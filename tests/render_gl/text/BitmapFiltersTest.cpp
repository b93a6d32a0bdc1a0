// The glow and shadow filters on small hand-made bitmaps, and bitmap sizes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/BitmapFilters.h"

using namespace morvi::platform;

namespace {

// An opaque white square of side `side` with its top-left corner at (x0, y0).
TextBitmap square(int size, int x0, int y0, int side) {
    // The pixels around the square are left as the new bitmap has them, transparent, and the tests
    // rely on that. Opaque white is 255 in all four bytes, which is also correct when
    // premultiplied.
    TextBitmap b(size, size);
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x) {
            std::uint8_t* p = b.at(x, y);
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return b;
}

int alphaAt(const TextBitmap& b, int x, int y) { return b.at(x, y)[3]; }

// Premultiplied: no channel above alpha.
void expectPremultiplied(const TextBitmap& b) {
    // Four bytes make a pixel, with alpha last. A colour above its alpha would stand for a
    // straight value over 255.
    for (std::size_t i = 0; i < b.pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c) ASSERT_LE(b.pixels[i + c], b.pixels[i + 3]) << "pixel " << i / 4;
}

}  // namespace

TEST(BitmapFilters, OuterGlowSpreadsOutsideOnly) {
    // The square covers 13 to 16 in both directions, so 12 and 17 are the first pixels outside it.
    TextBitmap b = square(30, 13, 13, 4);
    GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = glow.blurY = 5;
    glow.strength = 2;
    BitmapFilters::apply(b, glow);
    expectPremultiplied(b);
    // The square itself is untouched.
    for (int y = 13; y < 17; ++y)
        for (int x = 13; x < 17; ++x) {
            // Green is the telling channel: the glow has none, so any of it laid over the white
            // would bring this below 255.
            EXPECT_EQ(b.at(x, y)[1], 255);
            EXPECT_EQ(alphaAt(b, x, y), 255);
        }
    // Red next to it on each side, nothing past the blur.
    for (const auto& [x, y] : {std::pair{12, 14}, {17, 14}, {14, 12}, {14, 17}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_GT(alphaAt(b, x, y), 100);
        EXPECT_EQ(b.at(x, y)[0], alphaAt(b, x, y));  // pure red, premultiplied
        EXPECT_EQ(b.at(x, y)[1], 0);
    }
    // Row 9 is four pixels above the square's top row, further than a blur of 5 reaches to one
    // side.
    EXPECT_EQ(alphaAt(b, 14, 9), 0);
    EXPECT_EQ(alphaAt(b, 5, 5), 0);
}

TEST(BitmapFilters, GlowAlphaStrengthAndPasses) {
    struct Case {
        double alpha, strength;
        int quality;
        int nearMin, nearMax;  // alpha right beside the square
    };
    // At half alpha a full glow is 0.5 * 255 = 127.5, hence 126 to 129. The other ranges are wide
    // because they depend on how the blur weighs its neighbours.
    const Case cases[] = {
        {1, 10, 1, 255, 255},  // the stroke preset: strength fills the blur
        {0.5, 10, 1, 126, 129},
        {1, 1, 1, 40, 110},
        {1, 1, 3, 30, 110},
        {1, 10, 0, 0, 0},  // no blur pass: the glow hides under the shape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.strength << " " << c.quality);
        TextBitmap b = square(30, 13, 13, 4);
        GlowFilter glow;
        glow.color = 0x000000;
        glow.alpha = c.alpha;
        glow.blurX = glow.blurY = 5;
        glow.strength = c.strength;
        glow.quality = c.quality;
        BitmapFilters::apply(b, glow);
        // One pixel left of the square. A plain 5 by 5 mean here covers 2 * 4 of 25 pixels, 0.32
        // or about 82. Strength 1 leaves it there, and strength 10 takes it past 255, where it is
        // clamped.
        const int a = alphaAt(b, 12, 14);
        EXPECT_GE(a, c.nearMin);
        EXPECT_LE(a, c.nearMax);
        expectPremultiplied(b);
    }
}

TEST(BitmapFilters, InnerGlowStaysInside) {
    // The square covers 5 to 24, so the lines at 2 and 27 checked below lie outside it.
    TextBitmap b = square(30, 5, 5, 20);
    GlowFilter glow;
    glow.color = 0xFFCC00;
    glow.blurX = glow.blurY = 7;
    glow.strength = 4;
    glow.quality = 2;
    glow.inner = true;
    BitmapFilters::apply(b, glow);
    expectPremultiplied(b);
    for (int i = 0; i < 30; ++i) {
        // Outside stays transparent, inside stays opaque.
        EXPECT_EQ(alphaAt(b, i, 2), 0);
        EXPECT_EQ(alphaAt(b, 2, i), 0);
        EXPECT_EQ(alphaAt(b, 27, i), 0);
    }
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 25; ++x) ASSERT_EQ(alphaAt(b, x, y), 255);
    // The edge turns gold, the middle keeps its white.
    const std::uint8_t* edge = b.at(5, 15);
    // Gold and white both have full red, so green and blue show the change: green falls to about
    // 0xCC = 204 and blue nearly to 0.
    EXPECT_EQ(edge[0], 255);
    EXPECT_NEAR(edge[1], 0xCC, 8);
    EXPECT_LT(edge[2], 40);
    const std::uint8_t* middle = b.at(15, 15);
    // Ten pixels in from the edge the glow no longer reaches, so blue is still full.
    EXPECT_EQ(middle[2], 255);
}

TEST(BitmapFilters, InnerGlowTreatsTheBitmapEdgeAsOutside) {
    // The shape fills the bitmap, leaving no transparent pixel to glow from. The edge can only be
    // tinted if what lies beyond the bitmap counts as empty.
    TextBitmap b = square(10, 0, 0, 10);
    GlowFilter glow;
    glow.color = 0x0000FF;
    glow.blurX = glow.blurY = 4;
    glow.strength = 2;
    glow.inner = true;
    BitmapFilters::apply(b, glow);
    EXPECT_EQ(b.at(0, 5)[2], 255);
    // White and blue share full blue, so red is what tells them apart: below 128 more than half of
    // the white is covered.
    EXPECT_LT(b.at(0, 5)[0], 128);
}

TEST(BitmapFilters, DropShadowMovesByDistanceAndAngle) {
    struct Case {
        double distance, angle;
        int dx, dy;
    };
    // Angles turn clockwise on screen because y grows downward, so 90 degrees moves the shadow
    // down. Offsets are rounded to whole pixels: 4 at 45 degrees is 2.83 and gives 3, 3 gives 2.12
    // and so 2, 6 gives 4.24 and so 4.
    const Case cases[] = {
        {5, 0, 5, 0}, {5, 90, 0, 5}, {5, 180, -5, 0}, {5, 270, 0, -5}, {4, 45, 3, 3}, {3, 45, 2, 2}, {6, -45, 4, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.angle);
        TextBitmap b = square(30, 12, 12, 6);
        DropShadowFilter shadow;
        shadow.distance = c.distance;
        shadow.angle = c.angle;
        shadow.color = 0x0000FF;
        shadow.alpha = 0.8;
        // Without blur the shadow has hard edges, so each pixel can be checked exactly.
        shadow.blurX = shadow.blurY = 0;
        BitmapFilters::apply(b, shadow);
        expectPremultiplied(b);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool inSquare = x >= 12 && x < 18 && y >= 12 && y < 18;
                const bool inShadow = x >= 12 + c.dx && x < 18 + c.dx && y >= 12 + c.dy && y < 18 + c.dy;
                const std::uint8_t* p = b.at(x, y);
                if (inSquare) {
                    ASSERT_EQ(p[0], 255) << x << "," << y;  // the object is drawn over its shadow
                } else if (inShadow) {
                    // Alpha 0.8 of 255 is 204, and premultiplied full blue is the same 204.
                    ASSERT_EQ(p[3], 204) << x << "," << y;
                    ASSERT_EQ(p[2], 204);
                    ASSERT_EQ(p[0], 0);
                } else {
                    ASSERT_EQ(p[3], 0) << x << "," << y;
                }
            }
    }
}

TEST(BitmapFilters, BlurredShadowFadesOut) {
    TextBitmap b = square(40, 15, 15, 6);
    // The offset of 2.83 rounds to 3, moving the square from 15..20 to 18..23. Pixel 23 is thus
    // the shadow's last corner, already faded, and 27 lies beyond the blur.
    DropShadowFilter shadow;  // distance 4 at 45 degrees, blur 4, strength 1
    BitmapFilters::apply(b, shadow);
    EXPECT_GT(alphaAt(b, 22, 22), alphaAt(b, 23, 23));
    EXPECT_GT(alphaAt(b, 23, 23), 0);
    EXPECT_EQ(alphaAt(b, 27, 27), 0);
    EXPECT_EQ(alphaAt(b, 13, 13), 0);  // nothing on the far side
}

TEST(BitmapFilters, WildParametersAreClamped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Not-a-number, infinite, negative and huge values for each kind of filter. None may break
    // premultiplication or make the middle of the square less than opaque.
    const BitmapFilter filters[] = {
        GlowFilter{0xFFFFFF, nan, nan, nan, nan, -3, false},
        GlowFilter{0xFFFFFF, 7, 1e9, -1e9, inf, 1000, true},
        DropShadowFilter{inf, nan, 0x123456, 2, 1e9, 1e9, 1e9, 99},
        DropShadowFilter{1e12, 30, 0x123456, -1, -4, -4, -1, -1},
    };
    for (const BitmapFilter& f : filters) {
        TextBitmap b = square(16, 4, 4, 8);
        BitmapFilters::apply(b, f);
        expectPremultiplied(b);
        EXPECT_EQ(alphaAt(b, 8, 8), 255);
    }
    // A bitmap without pixels has to pass through both filters and stay empty.
    TextBitmap empty;
    BitmapFilters::apply(empty, GlowFilter{});
    BitmapFilters::apply(empty, DropShadowFilter{});
    EXPECT_TRUE(empty.empty());
}

TEST(TextBitmap, SidesAreClampedBeforeAllocating) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        // Not-a-number and negative sides become 0, fractions are cut, and the top is 4096.
        double side;
        std::int32_t clamped;
    } cases[] = {{nan, 0}, {-5, 0}, {0.5, 0}, {1, 1}, {10.7, 10}, {4096, 4096}, {5000, 4096}, {1e12, 4096}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(TextBitmap::clampSide(c.side), c.clamped);
    }
    // The side is cut before the memory is asked for: 4096 * 3 * 4 = 49152 bytes instead of 12
    // billion.
    const TextBitmap wide(1e9, 3);
    EXPECT_EQ(wide.width, TextBitmap::MAX_SIDE);
    EXPECT_EQ(wide.pixels.size(), static_cast<std::size_t>(TextBitmap::MAX_SIDE) * 3 * 4);
    // One side of 0 is enough to make the bitmap empty, and no pixels are allocated.
    const TextBitmap flat(100, 0);
    EXPECT_TRUE(flat.empty());
    EXPECT_TRUE(flat.pixels.empty());
}

TEST(TextBitmap, PictureHasStraightAlpha) {
    TextBitmap b(2, 1);
    // Dividing by alpha undoes the premultiplication: 128 * 255 / 128 = 255, and 64 * 255 / 128 =
    // 127.5, rounded to 128. The second pixel has alpha 0, where no division is possible, and must
    // come out as zeros.
    const std::uint8_t premultiplied[] = {128, 64, 0, 128, 0, 0, 0, 0};
    std::copy(std::begin(premultiplied), std::end(premultiplied), b.pixels.begin());
    const Picture p = b.toPicture();
    ASSERT_TRUE(p.valid());
    const std::uint8_t straight[] = {255, 128, 0, 128, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.rgba[i], straight[i]) << i;
}
