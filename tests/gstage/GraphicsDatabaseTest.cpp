/*
 * Walks one GraphicsDatabase through its life: fill, look up, replace a name, dispose. Textures
 * and animations have separate id counters that start at 0 and follow the order of adding. Names
 * lead to plain textures only. Disposing also takes the added atlases out of the scene's registry.
 */
#include <gtest/gtest.h>

#include "gstage/GraphicsDatabase.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"
#include "platform/render/TextureAtlas.h"

using morvi::gstage::GraphicsDatabase;
using morvi::platform::IllegalOperationError;
using morvi::platform::IntRect;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

TEST(GraphicsDatabase, TexturesAndAnimationsByIdAndPlainSpritesByName) {
    NullScene s;
    auto atlas = s.renderer.textures().createAtlas("Graphics", solidPicture(64, 64));
    auto flare = atlas->addSubTexture("flare", IntRect{0, 0, 8, 8});
    auto icon = atlas->addSubTexture("icon", IntRect{8, 0, 8, 8});
    auto boom0 = atlas->addSubTexture("boom_000", IntRect{16, 0, 8, 8});
    auto boom1 = atlas->addSubTexture("boom_001", IntRect{24, 0, 8, 8});
    GraphicsDatabase db(s.renderer.textures());
    // Tells the database which atlas belongs to it, so that _dispose can remove it from the
    // registry.
    db._addAtlas("Graphics");
    EXPECT_EQ(db._addTexture("flare", flare), 0);
    EXPECT_EQ(db._addTexture("icon", icon), 1);
    EXPECT_EQ(db._addAnimation({boom0, boom1}), 0);
    EXPECT_EQ(db._getTexture(0), flare);
    EXPECT_EQ(db._getTexture(1), icon);
    EXPECT_EQ(db._getTextureByString("icon"), icon);
    // The frame is in the atlas, but it was added only as part of an animation and so has no name
    // here.
    EXPECT_EQ(db._getTextureByString("boom_000"), nullptr);
    EXPECT_EQ(db._getTextureByString("nothing"), nullptr);
    ASSERT_EQ(db._getAnimation(0).size(), 2u);
    EXPECT_EQ(db._getAnimation(0)[1], boom1);
    // Two textures make 0 and 1 valid; 2 is the first id past the end.
    for (int id : {-1, 2}) EXPECT_THROW(db._getTexture(id), IllegalOperationError) << id;
    for (int id : {-1, 1}) EXPECT_THROW(db._getAnimation(id), IllegalOperationError) << id;
    // A later sprite of the same name takes the name; both keep their ids.
    auto icon2 = atlas->addSubTexture("icon2", IntRect{32, 0, 8, 8});
    EXPECT_EQ(db._addTexture("icon", icon2), 2);
    EXPECT_EQ(db._getTextureByString("icon"), icon2);
    EXPECT_EQ(db._getTexture(1), icon);

    db._dispose();
    EXPECT_EQ(s.renderer.textures().getAtlas("Graphics"), nullptr);
    EXPECT_EQ(s.renderer.textures().getTexture("Graphics_flare"), nullptr);
    // The tables are emptied too, so an id that was valid before now throws.
    EXPECT_THROW(db._getTexture(0), IllegalOperationError);
}
