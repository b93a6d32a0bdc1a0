/*
 * Pins how a texture cut from a larger picture is measured and anchored, both in texture pixels
 * and in design pixels. A solid picture goes into the scene's texture registry, and pivots and
 * sizes are read back through static GTexture helpers that take the texture as an argument. The
 * sprite test goes on to render and reads the corners from the last frame. Each loop round builds
 * a fresh NullScene, so the same ids can be used again.
 */
#include <gtest/gtest.h>

#include "gstage/GSpriteElementary.h"
#include "gstage/GTexture.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/TextureAtlas.h"

using morvi::gstage::GSpriteElementary;
using morvi::gstage::GTexture;
using morvi::platform::IllegalOperationError;
using morvi::platform::IntRect;
using morvi::platform::TextureTrim;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

TEST(GTexture, RegistrationPointsOnTrimmedAndUntrimmedTextures) {
    struct Case {
        const char* what;
        int w, h;
        TextureTrim trim;
        // Design pixels per texture pixel; 2 stands for an atlas stored at half size.
        double scale;
        double regX, regY;
        double pivotX, pivotY;  // texture pixels
    };
    // Pivots count from the centre of the kept part. Trimmed top-left: the untrimmed half gives
    // -40, the trim offset is 80/2 - (10 + 50/2) = 5, and the sum is -35. The two parts are cut
    // toward zero separately: in the last case -40.5 and -14.5 become -40 and -14, so -54, where
    // cutting the sum would give -55.
    const Case cases[] = {
        {"untrimmed, top-left", 100, 60, {}, 1, 0, 0, -50, -30},
        {"untrimmed, bottom-right", 100, 60, {}, 1, 1, 1, 50, 30},
        {"untrimmed, centre", 100, 60, {}, 1, 0.5, 0.5, 0, 0},
        {"untrimmed, half size: same pivot", 100, 60, {}, 2, 0, 0, -50, -30},
        {"untrimmed, bottom-left", 100, 60, {}, 1, 0, 1, -50, 30},
        {"odd width: -25.5 cut toward zero", 51, 60, {}, 1, 0, 0.5, -25, 0},
        {"uneven fractions cut toward zero", 100, 60, {}, 1, 0.42, 0.1, -8, -24},
        {"trimmed, centre is the trim offset", 50, 40, {10, 4, 80, 60}, 1, 0.5, 0.5, 5, 6},
        {"trimmed, top-left", 50, 40, {10, 4, 80, 60}, 1, 0, 0, -35, -24},
        {"trimmed, bottom-right", 50, 40, {10, 4, 80, 60}, 1, 1, 1, 45, 36},
        {"trimmed, half size", 50, 40, {10, 4, 80, 60}, 2, 0, 0, -35, -24},
        {"trimmed odd width: offset 4 (not 4.5)", 51, 40, {10, 4, 80, 60}, 1, 1, 0.5, 44, 6},
        {"negative offset -14, odd untrimmed width", 50, 40, {30, 4, 81, 60}, 1, 0, 0.5, -54, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NullScene s;
        auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(256, 256), c.scale);
        auto t = atlas->addSubTexture("t", IntRect{0, 0, c.w, c.h}, c.trim);
        GTexture::_setRegistrationPoint(*t, c.regX, c.regY);
        EXPECT_EQ(t->pivotX(), c.pivotX);
        EXPECT_EQ(t->pivotY(), c.pivotY);
        // The V variants give the same pivot in design pixels, so only these follow the atlas
        // scale.
        EXPECT_EQ(GTexture::_pivotXV(*t), c.pivotX * c.scale);
        EXPECT_EQ(GTexture::_pivotYV(*t), c.pivotY * c.scale);
    }
}

TEST(GTexture, TrimmedRegistrationPutsTheUntrimmedCornerOnTheNode) {
    // 50 x 40 cut from an 80 x 60 picture, 10 columns in and 4 rows down.
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        NullScene s;
        auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(128, 128), scale);
        auto t = atlas->addSubTexture("t", IntRect{0, 0, 50, 40}, TextureTrim{10, 4, 80, 60});
        GSpriteElementary sprite;
        // Set before there is a texture, so the sprite has to keep the fractions and apply them
        // when the texture arrives.
        sprite._setPivotOnTextureByPercent(0, 0);
        sprite._setTexture(t);
        sprite.x(20);
        sprite.y(10);
        s.renderer.root().addChild(sprite);
        s.renderer.render();
        const auto& v = s.renderer.lastFrame().vertices();
        ASSERT_EQ(v.size(), 6u);
        // The untrimmed picture's corner on (20, 10): the kept part starts the cut further in.
        EXPECT_FLOAT_EQ(v[0].x, 20 + 10 * scale);
        EXPECT_FLOAT_EQ(v[0].y, 10 + 4 * scale);
        // Vertex 2 is the corner opposite vertex 0: 10 + 50 columns and 4 + 40 rows from the
        // untrimmed corner. At scale 2 that is (140, 98).
        EXPECT_FLOAT_EQ(v[2].x, 20 + 60 * scale);
        EXPECT_FLOAT_EQ(v[2].y, 10 + 44 * scale);
        // The sprite reports the untrimmed size, 160 x 120 at scale 2, not the 50 x 40 that is
        // drawn.
        EXPECT_EQ(sprite._width(), 80 * scale);
        EXPECT_EQ(sprite._height(), 60 * scale);
    }
}

TEST(GTexture, TextureFromABitmapIsUntrimmedWithItsOwnSize) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        NullScene s;
        auto t = GTexture::_createFromBitmap(s.renderer.textures(), "loading", solidPicture(33, 20), scale);
        ASSERT_TRUE(t);
        EXPECT_EQ(GTexture::m_widthNoTrimed(*t), 33);
        EXPECT_EQ(GTexture::m_heightNoTrimed(*t), 20);
        // The untrimmed size stays in texture pixels while the original size is in design pixels:
        // 33 x 20 becomes 66 x 40 at scale 2.
        EXPECT_EQ(GTexture::_originalWidth(*t), static_cast<int>(33 * scale));
        EXPECT_EQ(GTexture::_originalHeight(*t), static_cast<int>(20 * scale));
        EXPECT_EQ(GTexture::_offsetPivotX(*t), 0);
        EXPECT_EQ(GTexture::_offsetPivotY(*t), 0);
        // With no registration point set the pivot is 0, which is the centre.
        EXPECT_EQ(t->pivotX(), 0);
        EXPECT_EQ(t->pivotY(), 0);
        EXPECT_EQ(t->scaleFactor(), scale);
        EXPECT_EQ(GTexture::_getTextureById(s.renderer.textures(), "loading"), t);
        EXPECT_EQ(GTexture::_getTextureById(s.renderer.textures(), "other"), nullptr);
        // A live id cannot be made twice: callers that may come twice look it up first.
        EXPECT_THROW(GTexture::_createFromBitmap(s.renderer.textures(), "loading", solidPicture(4, 4)),
                     IllegalOperationError);
    }
}
