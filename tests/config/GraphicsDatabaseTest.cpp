/*
 * Checks that the static config::GraphicsDatabase answers its lookups from the gstage database
 * installed in it, and throws IllegalOperationError while none is. The installed pointer is static
 * and outlives a test, so both tests end with it null.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/GraphicsDatabase.h"
#include "gstage/GraphicsDatabase.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"

using morvi::platform::IllegalOperationError;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;
using StaticDatabase = morvi::config::GraphicsDatabase;

TEST(ConfigGraphicsDatabase, LookupsNeedAnInstalledDatabase) {
    StaticDatabase::_setDatabase(nullptr);
    EXPECT_EQ(StaticDatabase::_getDatabase(), nullptr);
    EXPECT_THROW(StaticDatabase::_getTexture(0), IllegalOperationError);
    EXPECT_THROW(StaticDatabase::_getTextureByString("flare"), IllegalOperationError);
    EXPECT_THROW(StaticDatabase::_getAnimation(0), IllegalOperationError);
}

TEST(ConfigGraphicsDatabase, ForwardsToTheInstalledDatabase) {
    NullScene s;
    auto flare = s.renderer.textures().createTexture("flare", solidPicture(4, 4));
    auto frame = s.renderer.textures().createTexture("boom_000", solidPicture(4, 4));
    // Textures and animations are numbered apart: the first of each gets id 0, so _getTexture(0)
    // gives flare and _getAnimation(0) the list holding frame.
    auto db = std::make_shared<morvi::gstage::GraphicsDatabase>(s.renderer.textures());
    db->_addTexture("flare", flare);
    db->_addAnimation({frame});
    StaticDatabase::_setDatabase(db);
    EXPECT_EQ(StaticDatabase::_getDatabase(), db);
    EXPECT_EQ(StaticDatabase::_getTexture(0), flare);
    EXPECT_EQ(StaticDatabase::_getTextureByString("flare"), flare);
    // The renderer knows boom_000, but the database got it only as an animation frame. An unknown
    // name gives null here, where an unknown id throws.
    EXPECT_EQ(StaticDatabase::_getTextureByString("boom_000"), nullptr);
    EXPECT_EQ(StaticDatabase::_getAnimation(0).front(), frame);
    // -1 is the id of a name no atlas held.
    EXPECT_THROW(StaticDatabase::_getTexture(-1), IllegalOperationError);
    StaticDatabase::_setDatabase(nullptr);
}
