/*
 * Checks what the skin manager hands out for its current skin: null factories before a skin is
 * set, a yes or no from _setSkin, and factories that follow the current skin. Tests that need a
 * skin call _setSkin first and then ask the factories for objects, telling them apart by dynamic
 * type or address. The callback given to each manager returns 0.5 every time, so nothing varies
 * between runs.
 */
#include "graphics/skins/SkinManager.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "PresentFixture.h"
#include "graphics/animations/AnimationBoomTechnic.h"
#include "graphics/skins/InGameBackgroundClassic.h"

namespace morvi::graphics {
namespace {

TEST(SkinManager, NoSkinIsCurrentUntilOneIsSet) {
    SkinManager skins([] { return 0.5; });
    EXPECT_EQ(skins._getAnimationFactory(), nullptr);
    EXPECT_EQ(skins._getPrototypesFactory(), nullptr);
    EXPECT_EQ(skins._getSoundFactory(), nullptr);
    // NONE is refused like an unknown id, so the factories stay null afterwards.
    EXPECT_FALSE(skins._setSkin(SkinManager::NONE));
    EXPECT_EQ(skins._getPrototypesFactory(), nullptr);
}

TEST(SkinManager, TheWordsOfTheSkinsAndTheirStatuses) {
    EXPECT_EQ(SkinManager::SHAPE, "SHAPES");
    // Both constants hold the same word, so a status and a skin id cannot be told apart by value
    // alone.
    EXPECT_EQ(SkinManager::STATUS_LOCKED, SkinManager::TECHNIC);
    SkinManager skins([] { return 0.5; });
    EXPECT_TRUE(skins._setSkin("SHAPES"));
    // Ids match as whole words: the constant is named SHAPE, but only its value "SHAPES" is
    // accepted.
    EXPECT_FALSE(skins._setSkin("SHAPE"));
}

TEST(SkinManager, TheTechnicSkinBurstsItsOwnWayOnTheClassicSeaFloor) {
    test::PresentFixture f;
    SkinManager skins([] { return 0.5; });
    ASSERT_TRUE(skins._setSkin(SkinManager::TECHNIC));
    auto background = skins._getAnimationFactory()->_getAnimation(AnimationFactory::INGAME_BACKGROUND);
    EXPECT_NE(dynamic_cast<InGameBackgroundClassic*>(background.get()), nullptr);
    background->_remove();
    auto first = skins._getAnimationFactory()->_getAnimation(AnimationFactory::FISH_EXPLOSION);
    auto second = skins._getAnimationFactory()->_getAnimation(AnimationFactory::FISH_EXPLOSION);
    EXPECT_NE(dynamic_cast<AnimationBoomTechnic*>(first.get()), nullptr);
    // Both bursts are still held here, so differing addresses prove two objects and not one freed
    // and reused.
    EXPECT_NE(first.get(), second.get());
    // An id without an animation gives null, so callers have to check the result.
    EXPECT_EQ(skins._getAnimationFactory()->_getAnimation(7), nullptr);
}

TEST(SkinManager, SwitchingAwayAndBackGivesTheSameTables) {
    SkinManager skins([] { return 0.5; });
    skins._setSkin(SkinManager::CLASSIC);
    auto* animations = skins._getAnimationFactory();
    auto* prototypes = skins._getPrototypesFactory();
    auto* sounds = skins._getSoundFactory();
    skins._setSkin(SkinManager::ALIEN);
    EXPECT_NE(skins._getPrototypesFactory(), prototypes);
    skins._setSkin(SkinManager::CLASSIC);
    EXPECT_EQ(skins._getAnimationFactory(), animations);
    EXPECT_EQ(skins._getPrototypesFactory(), prototypes);
    EXPECT_EQ(skins._getSoundFactory(), sounds);
    // An unknown id keeps the skin of before.
    skins._setSkin("PURPLE");
    EXPECT_EQ(skins._getPrototypesFactory(), prototypes);
}

}  // namespace
}  // namespace morvi::graphics
