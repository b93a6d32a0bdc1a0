/*
 * Tests the static front end that shares one tween manager and three object pools across the
 * program. The tweens work before the pools exist, whereas sprites and planes need the pools to be
 * built first, which may happen once only. Tests that use the pools therefore start with initOnce.
 * Because the pools outlive a test, counts are compared with a starting value and borrowed objects
 * are handed back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/GraphicsDatabase.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/GUIManager.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/RenderTestScene.h"
#include "support/GuiWorld.h"

using morvi::gstage::GSpriteElementary;
using morvi::gui::GSpriteGUI;
using morvi::gui::GUIManager;
using morvi::gui::LayerConfig;
using morvi::gui::StaticManager;
using morvi::platform::IllegalOperationError;
using morvi::platform::Node;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

// StaticManager is one per process: these tests share it, in any order,
// and give back what they take.
namespace {

// Goes through the shared helper because a direct second call of _init throws, and several tests
// in one process need the pools.
void initOnce() {
    morvi::testsupport::GuiWorld::pools();
}

}  // namespace

TEST(StaticManager, TheTweenManagerComesBeforeThePools) {
    // Shared tweens can be made before start-up has built the pools.
    GSpriteElementary s;
    auto tween = StaticManager::_getGTween(&s, 1);
    EXPECT_TRUE(tween);
    tween._remove();
    // The order of the tests decides whether the pools exist by now, so the error can be checked
    // only when they do not.
    if (!StaticManager::spritePool()) {
        EXPECT_THROW(StaticManager::_getSprite(), IllegalOperationError);
    }
}

TEST(StaticManager, InitBuildsTheThreeSharedPoolsOnce) {
    initOnce();
    ASSERT_NE(StaticManager::spritePool(), nullptr);
    EXPECT_EQ(StaticManager::spritePool()->size(), 150);
    EXPECT_EQ(StaticManager::spritePool()->growthStep(), 50);
    EXPECT_EQ(StaticManager::guiSpritePool()->size(), 50);
    EXPECT_EQ(StaticManager::guiSpritePool()->growthStep(), 50);
    EXPECT_EQ(StaticManager::planePool()->size(), 10);
    EXPECT_EQ(StaticManager::planePool()->growthStep(), 10);
    // A repeated start must fail instead of replacing pools whose sprites are already in use.
    EXPECT_THROW(StaticManager::_init([] { return 0.0; }), IllegalOperationError);
}

TEST(StaticManager, SpritesComeAndGoThroughTheSharedPool) {
    initOnce();
    NullScene scene;
    auto flare = scene.renderer.textures().createTexture("flare", solidPicture(4, 4));
    auto db = std::make_shared<morvi::gstage::GraphicsDatabase>(scene.renderer.textures());
    db->_addTexture("flare", flare);
    // The lookup by number reads the globally installed database, so it has to be set before
    // _getSpriteTextured is called. The picture is the first one added and gets id 0.
    morvi::config::GraphicsDatabase::_setDatabase(db);

    // Measured and not assumed to be 0, since other tests share this pool.
    const auto before = StaticManager::spritePool()->pointer();
    GSpriteElementary* a = StaticManager::_getSprite(flare);
    GSpriteElementary* b = StaticManager::_getSpriteTextured(0);
    EXPECT_EQ(a->_getGTexture(), flare);
    EXPECT_EQ(b->_getGTexture(), flare);
    EXPECT_THROW(StaticManager::_getSpriteTextured(-1), IllegalOperationError);
    // Two sprites are out: the failed request for id -1 did not use one up.
    EXPECT_EQ(StaticManager::spritePool()->pointer(), before + 2);
    scene.renderer.root().addChild(*a);
    StaticManager::_setSprite(a);
    StaticManager::_setSprite(b);
    StaticManager::_setSprite(nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(StaticManager::spritePool()->pointer(), before);
    // Both sprites are back and the null changed nothing, so the last one returned, b, comes out
    // again. It is given back at once to keep the count level.
    EXPECT_EQ(StaticManager::_getSprite(), b);
    StaticManager::_setSprite(b);

    auto* plane = StaticManager::_getPlane(flare);
    EXPECT_EQ(plane->_getGTexture(), flare);
    StaticManager::_setPlane(plane);
    EXPECT_EQ(plane->_getGTexture(), nullptr);
    // The database was built on this test's own renderer, so it must not stay installed after the
    // scene is gone.
    morvi::config::GraphicsDatabase::_setDatabase(nullptr);
}

TEST(StaticManager, TheGuiRootAndItsSpritesComeFromTheGuiPool) {
    initOnce();
    NullScene scene;
    GSpriteGUI* root = StaticManager::_getSpriteGUI();
    GUIManager gui(LayerConfig::__DEPTH, LayerConfig::_getLayerId(), root);
    Node guiNode;
    guiNode.addChild(*gui._getLayer()._getGraphics());
    scene.renderer.root().addChild(guiNode);
    // The depth of -1 is relative to the sprite's own layer and moves it into the layer node
    // before that one.
    GSpriteGUI* button = StaticManager::_getSpriteGUI(LayerConfig::SCREEN_BUTTON, nullptr, -1);
    gui._getLayer()._addChild(button);
    EXPECT_EQ(button->parent(), root->getChildAt(1));  // FOREGROUND, one place down
    StaticManager::_setSpriteGUI(button);
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(button->_getDepthAbsolute(), 0);
    // The root is borrowed from the pool as well, and goes back after the button that sat inside
    // it.
    StaticManager::_setSpriteGUI(root);
}

// Four frames to x = 40 without easing make 10 per update. The two updates during the pause add
// nothing, so the next one after it gives 20, not 40. The pools are not needed here, hence no
// initOnce.
TEST(StaticManager, UpdateAdvancesTheSharedTweensOncePerFrameUnlessPaused) {
    GSpriteElementary s;
    auto tween = StaticManager::_getGTween(&s, 4, true);
    tween->_activatedXY(40, 0);
    tween->_setEaseNone();
    StaticManager::_update();
    EXPECT_EQ(s.x(), 10);
    StaticManager::_pause(true);
    StaticManager::_update();
    StaticManager::_update();
    EXPECT_EQ(s.x(), 10);
    StaticManager::_pause(false);
    StaticManager::_update();
    EXPECT_EQ(s.x(), 20);

    int fired = 0;
    // Fires on its third update. Over the same three updates the first tween goes 30, 40 and then
    // stays at 40.
    auto timer = StaticManager::_getGTweenEmpty(2, 1);
    timer->_callBackTweenFinishOnce([&] { ++fired; });
    for (int i = 0; i < 2; ++i) StaticManager::_update();
    EXPECT_EQ(fired, 0);
    StaticManager::_update();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.x(), 40);  // a frame each, alongside
    StaticManager::_update();
    EXPECT_FALSE(tween);  // finished and removed itself
}
