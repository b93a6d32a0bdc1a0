/*
 * Checks the helpers that scale a sprite to an exact size in design pixels, either on both axes or
 * on one with the proportions kept. They write the node's drawn scale directly, past the sprite's
 * kept and offset scales, and they need a texture to measure against.
 */
#include <gtest/gtest.h>

#include "gstage/GSpriteElementary.h"
#include "gstage/GStageHelper.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/TextureAtlas.h"

using morvi::gstage::GSpriteElementary;
using morvi::gstage::GStageHelper;
using morvi::platform::IllegalOperationError;
using morvi::platform::IntRect;
using morvi::platform::Node;
using morvi::platform::TextureTrim;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

TEST(GStageHelper, SizesAreExactInDesignPixelsWhateverTheOffsetScale) {
    NullScene s;
    // Untrimmed 80 x 60 on a half-size atlas: 160 x 120 design pixels.
    auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(64, 64), 2);
    // The sizes count from the untrimmed 80 x 60, not from the 50 x 40 region stored in the atlas.
    auto t = atlas->addSubTexture("bg", IntRect{0, 0, 50, 40}, TextureTrim{10, 4, 80, 60});
    struct Case {
        const char* what;
        void (*apply)(GSpriteElementary&);
        double scaleX, scaleY;
    };
    const Case cases[] = {
        {"size", [](GSpriteElementary& g) { GStageHelper::_setSize(g, 760, 480); }, 760 / 160.0, 4},
        {"constant width", [](GSpriteElementary& g) { GStageHelper::_setConstantWidth(g, 80); }, 0.5, 0.5},
        {"constant height", [](GSpriteElementary& g) { GStageHelper::_setConstantHeight(g, 360); }, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GSpriteElementary sprite;
        sprite._setTexture(t);
        // An offset scale other than 1 shows that the result is not multiplied by it: a width of
        // 80 gives 0.5, not 0.3.
        sprite._setOffsetScale(0.6);
        c.apply(sprite);
        const Node& node = sprite;
        EXPECT_DOUBLE_EQ(node.scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(node.scaleY(), c.scaleY);
        // Kept and offset scales are untouched, and a scale write replaces the result.
        EXPECT_EQ(sprite.scaleX(), 1);
        EXPECT_EQ(sprite._getOffsetScale(), 0.6);
        sprite._setScale(1, 1);
        EXPECT_DOUBLE_EQ(node.scaleX(), 0.6);
        EXPECT_DOUBLE_EQ(node.scaleY(), 0.6);
    }
}

// The scale is the wanted size over the texture's size, so without a texture there is nothing to
// divide by.
TEST(GStageHelper, NeedsATexture) {
    GSpriteElementary sprite;
    EXPECT_THROW(GStageHelper::_setSize(sprite, 10, 10), IllegalOperationError);
    EXPECT_THROW(GStageHelper::_setConstantWidth(sprite, 10), IllegalOperationError);
    EXPECT_THROW(GStageHelper::_setConstantHeight(sprite, 10), IllegalOperationError);
}
