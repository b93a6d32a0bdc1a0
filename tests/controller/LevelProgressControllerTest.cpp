/*
 * Starts levels on a HUD scene and reads back what the controller changed: the static shot speed,
 * the HUD's first-time box, the profile's solution counter and the gold balance. Each test builds
 * its own scene, but shot speed and gold are static, so they carry over from one start to the
 * next.
 */
#include <gtest/gtest.h>

#include "controller/LevelProgressController.h"
#include "ingame/HudScene.h"

namespace morvi::controller {
namespace {

using ingame::test::fishXml;
using foundation::Constants;
using playerProfile::GoldLogic;

struct ProgressScene : ingame::test::HudScene {
    InGameHudController hudController{*game, *guiManager, hub, [this] { return rt.getTimer(); }};
    // Holds on to hudController and the base scene's parts, so it has to be declared after them.
    LevelProgressController controller{*game,      *profile,      *guiManager, hub, *spotlight, hudController,
                                       [this] { return rt.getTimer(); }};
    ProgressScene() : HudScene(true) {}
    // The best way has two steps, so two paid presses reveal all of it.
    void start(const std::string& id) { play(fishXml(1, 1, 3) + fishXml(4, 4, 3), 5, id, "bestWay=\"1,1;4,4\"", false); }
};

TEST(LevelProgressController, PreparingALevelRunsTheGatesWithItsWorld) {
    ProgressScene scene;
    scene.start("classic/world_0/level_1");
    EXPECT_EQ(Constants::_FISH_SHOT_SPEED, 16);
    scene.start("classic/world_1/level_1");
    EXPECT_EQ(Constants::_FISH_SHOT_SPEED, 11) << "a later world";
    scene.start("classic/world_0/level_2");
    EXPECT_TRUE(scene.hudController._getInfoBoxLifes()._getActivated()) << "the first-time box";
    EXPECT_FALSE(scene.hudController._getInfoBoxLifes()._canHide());
}

TEST(LevelProgressController, SolutionStepsArePaidOnceAndFreeWhenAllAreRevealed) {
    ProgressScene scene;
    scene.start("classic/world_0/level_7");
    scene.controller.o_showSolution(GoldLogic::LEVEL_SOLUTION);
    EXPECT_EQ(GoldLogic::_getGold(), 170);
    scene.controller.o_showSolution(GoldLogic::LEVEL_SOLUTION);
    scene.controller.o_showSolution(GoldLogic::LEVEL_SOLUTION);
    // From 170 to 140 over two presses: one pays 30, the other nothing.
    EXPECT_EQ(GoldLogic::_getGold(), 140) << "the third press finds every step revealed";
    EXPECT_EQ(scene.profile->_getLevelSolutionCounter("classic/world_0/level_7"), 2);

    scene.start("classic/world_0/level_8");
    // One coin short of the 30 a step costs: the press reveals nothing and takes nothing.
    GoldLogic::_setGoldAbsolute(29);
    scene.controller.o_showSolution(GoldLogic::LEVEL_SOLUTION);
    EXPECT_EQ(scene.profile->_getLevelSolutionCounter("classic/world_0/level_8"), 0);
    EXPECT_EQ(GoldLogic::_getGold(), 29);
    scene.controller.o_showSolution(GoldLogic::FREE);
    EXPECT_EQ(scene.profile->_getLevelSolutionCounter("classic/world_0/level_8"), 1);
    EXPECT_EQ(GoldLogic::_getGold(), 29);
}

}  // namespace
}  // namespace morvi::controller
