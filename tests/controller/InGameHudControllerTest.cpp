/*
 * Plays a small level with the HUD and its controller, then checks which info box, message or
 * click catcher stands after taps, direct calls and the back key. The controller is updated from
 * the scene's frame signal and reads the scene's own clock, so a test passes a lock by advancing
 * that clock and runs frames where an update has to notice the change. Every test builds a fresh
 * scene and starts a level before it touches the HUD.
 */
#include <gtest/gtest.h>

#include "controller/InGameHudController.h"
#include "ingame/HudScene.h"

namespace morvi::controller {
namespace {

using ingame::test::HudScene;

struct ControllerScene : HudScene {
    InGameHudController controller{*game, *guiManager, hub, [this] { return rt.getTimer(); }};
    // As the controller's frame step runs it.
    ControllerScene() { hub._onEnterFrame().add([this] { controller._update(); }); }
    // The catcher is not hidden by a flag: it counts as shown exactly while its graphics have a
    // parent.
    bool catcherShown() const { return hud->_getFullScreenButton()._getGraphics()->parent() != nullptr; }
};

TEST(InGameHudController, HitAreasOpenOneBoxAndTheCatcherClosesIt) {
    ControllerScene scene;
    scene.play(ingame::test::fishXml(1, 1, 3), 5);
    // The point is (736, 64). The later tap for the gold fish keeps x and goes down to y = 305.
    scene.tap(800 - 104 + 40, 100 - 76 + 40);  // the taps area
    EXPECT_TRUE(scene.controller._getInfoBoxLifes()._getActivated());
    EXPECT_TRUE(scene.catcherShown());
    EXPECT_FALSE(scene.hud->_getLifeComponent()._isHighlighted()) << "not a first time";
    scene.tap(800 - 104 + 40, 240 - 135 + 200);  // the gold-fish area switches boxes
    EXPECT_FALSE(scene.controller._getInfoBoxLifes()._getActivated());
    EXPECT_TRUE(scene.controller._getInfoBoxGoldFish()._getActivated());
    scene.tap(400, 460);  // the catcher
    EXPECT_FALSE(scene.controller._getInfoBoxGoldFish()._getActivated());
    EXPECT_FALSE(scene.catcherShown());
}

TEST(InGameHudController, AFirstTimeBoxStaysLockedAndHighlightsItsWidget) {
    ControllerScene scene;
    scene.play(ingame::test::fishXml(1, 1, 3), 5);
    // True marks a first time: the box ignores the catcher until 3 s have passed, and its widget
    // is highlighted, seen here as a red value above 1.
    scene.controller.o_showInfoBoxGoldFish(true);
    EXPECT_TRUE(scene.hud->_getComberComponent()._getGraphics()->red() >= 1);
    scene.frames(20);
    EXPECT_GT(scene.hud->_getComberComponent()._getGraphics()->red(), 1) << "highlighted";
    scene.tap(400, 460);
    EXPECT_TRUE(scene.controller._getInfoBoxGoldFish()._getActivated()) << "locked for 3 s";
    scene.rt.advanceTime(3000);
    scene.tap(400, 460);
    EXPECT_FALSE(scene.controller._getInfoBoxGoldFish()._getActivated());

    scene.controller.o_showInfoBoxLifes(true);
    EXPECT_FALSE(scene.controller._getInfoBoxLifes()._canHide());
    scene.frames(5);
    EXPECT_TRUE(scene.hud->_getLifeComponent()._isHighlighted());
    scene.rt.advanceTime(10000);
    // Advancing the clock does not end the highlight by itself; the controller's update does, so
    // one frame must run.
    scene.frames(1);
    EXPECT_FALSE(scene.hud->_getLifeComponent()._isHighlighted()) << "10 s";
    EXPECT_TRUE(scene.controller._getInfoBoxLifes()._canHide());
    scene.controller._closeAll();
    EXPECT_FALSE(scene.controller._getInfoBoxLifes()._getActivated());
    EXPECT_FALSE(scene.catcherShown());
}

TEST(InGameHudController, TooFewCoinsForAWeaponShowTheMessageForAWhile) {
    ControllerScene scene;
    scene.play(ingame::test::fishXml(1, 1, 3), 5);
    playerProfile::GoldLogic::_setGoldAbsolute(10);
    scene.tap(ingame::test::kItemX, ingame::test::kTransformY);
    popUp::PopUpMessageOnScreen& message = scene.controller._getMessage();
    ASSERT_TRUE(message._getActivated());
    EXPECT_EQ(message._setText()->_getText().value_or(""), "Not enough coins: 55 needed");
    // Three frames short of its time the message still stands, and after three more it is gone,
    // which pins its length to within those frames.
    scene.frames(InGameHudController::MESSAGE_FRAMES - 3);
    EXPECT_TRUE(message._getActivated());
    scene.frames(3);
    EXPECT_FALSE(message._getActivated());
}

// The back key takes the front-most thing first: an open box (a locked one
// keeps the key), then a shown message; with neither it is not taken.
TEST(InGameHudController, TheBackKeyClosesABoxThenTheMessage) {
    ControllerScene scene;
    scene.play(ingame::test::fishXml(1, 1, 3), 5);
    EXPECT_FALSE(scene.controller._backClick());
    scene.controller.o_showInfoBoxLifes(true);
    scene.controller.o_noGoldOnSuperWeapon(55);
    // The key counts as taken although nothing closes, so the caller must not pass it on. The
    // message behind the box stays untouched as well.
    EXPECT_TRUE(scene.controller._backClick());
    EXPECT_TRUE(scene.controller._getInfoBoxLifes()._getActivated()) << "locked for 3 s: the key waits";
    scene.rt.advanceTime(3000);
    EXPECT_TRUE(scene.controller._backClick());
    EXPECT_FALSE(scene.controller._getInfoBoxLifes()._getActivated());
    EXPECT_FALSE(scene.catcherShown());
    EXPECT_TRUE(scene.controller._getMessage()._getActivated()) << "one thing per key";
    EXPECT_TRUE(scene.controller._backClick());
    EXPECT_FALSE(scene.controller._getMessage()._getActivated());
    EXPECT_FALSE(scene.controller._backClick());
}

}  // namespace
}  // namespace morvi::controller
