/*
 * Drives the in-game HUD through a simulated scene and checks what the player would see and hear:
 * the combo meter, the taps read-out with its low-taps glow, the combo messages, the info box hit
 * areas and the solution button. Tests start from a fresh HudScene, so no meter, glow or listener
 * state carries over. Some call _update() directly to count single updates, others run whole scene
 * frames; while a level plays one frame makes two updates, so the two counts are not
 * interchangeable. A SoundCount is created before the action whose sounds it counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingame/HudScene.h"

namespace morvi::ingame::test {
namespace {

// Marks as the level play passes them for a best score of 100.
void marks(ComboMeter& meter, double best = 100) { meter._setSettings(0.55 * best, 0.8 * best, 0.9 * best, 0.96 * best); }

// A star line is placed by its mark's share of the last mark, the gold fish's 96. A mark of 0 puts
// a line at y 303, as the zero-mark test shows, so these lines stand 123, 180 and 202 above that.
// Since y grows downwards, a higher mark has a smaller y.
TEST(ComboMeter, MarksPlaceTheStarLinesAndResetTheMeter) {
    HudScene scene;
    ComboMeter& meter = scene.hud->_getComberComponent();
    marks(meter);
    EXPECT_DOUBLE_EQ(meter._getBottom()->y(), 280);
    EXPECT_DOUBLE_EQ(meter._getStar(0)._getGraphics()->y(), 180);
    EXPECT_DOUBLE_EQ(meter._getStar(1)._getGraphics()->y(), 123);
    EXPECT_DOUBLE_EQ(meter._getStar(2)._getGraphics()->y(), 101);
    EXPECT_DOUBLE_EQ(meter._getFill()->y(), 306);
    EXPECT_FALSE(meter._isCompleted());
    EXPECT_DOUBLE_EQ(meter._getGoldFish()->scaleX(), 0.6);
}

TEST(ComboMeter, ScoresGainStarsAtTheirMarksAndTheGoldFishOnce) {
    HudScene scene;
    ComboMeter& meter = scene.hud->_getComberComponent();
    HudScene::SoundCount goldSound(scene, ComboMeter::COMBOMETER_GAIN_GOLD_FISH);
    // Literals instead of marks(): in double arithmetic 0.55 * 100 comes out slightly above 55, so
    // a score of 55 would fall just short of the first mark.
    meter._setSettings(55, 80, 90, 96);
    meter._progress(55);  // exactly on the first mark
    EXPECT_TRUE(meter._getStar(0)._getActivated());
    EXPECT_FALSE(meter._getStar(1)._getActivated());
    // The goal is the score as a share of the gold fish mark, not of the star's own mark. It is
    // capped at 1, which the report of 500 below needs, as 500 / 96 is about 5.2.
    EXPECT_DOUBLE_EQ(meter._getGoal(), 55 / 96.0);

    marks(meter);
    meter._progress(10);
    // One report can cross several marks, here 55, 80, 90 and 96 together, so the meter has to
    // check them all and not just the next one.
    meter._progress(500);  // from below the first star past the gold fish
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(meter._getStar(k)._getActivated()) << k;
    EXPECT_TRUE(meter._isCompleted());
    EXPECT_DOUBLE_EQ(meter._getGoal(), 1);
    EXPECT_EQ(goldSound(), 1);
    scene.rt.advanceTime(500);
    meter._progress(900);  // after completion nothing changes
    EXPECT_EQ(goldSound(), 1);
    // An update closes a quarter of the gap between shown fill and goal. Starting from 0, the gap
    // left after 40 updates is 0.75^40, about 0.00001, which is inside the tolerance.
    for (int i = 0; i < 40; ++i) meter._update();
    EXPECT_NEAR(meter._getShownFill(), 1, 1e-4);
    EXPECT_NEAR(meter._getGoldFish()->scaleX(), 1.5, 0.02);
    EXPECT_EQ(meter._getFill()->_height(), 222) << "never above the full height";

    // A new level's marks empty the goal at once; the fill runs down a quarter at a time.
    marks(meter);
    // Only the goal dropped to 0 with the new marks; the shown fill still starts near 1, and 1 - 1
    // / 4 = 0.75.
    meter._update();
    EXPECT_NEAR(meter._getShownFill(), 0.75, 1e-3);

    // Continued for coins: the largest score fills it in one report.
    meter._progress(2147483647);
    EXPECT_TRUE(meter._isCompleted());
    EXPECT_DOUBLE_EQ(meter._getGoal(), 1);
}

// With a gold fish mark of 0 the score's share would be 0 / 0, which is NaN in floating point and
// would spread into the fill on every later update. The meter must still complete and sound,
// because a score of 0 reaches a mark of 0, while goal and shown fill stay at 0 and the fill is
// hidden.
TEST(ComboMeter, AGoldFishMarkOfZeroDrawsTheMeterEmpty) {
    HudScene scene;
    ComboMeter& meter = scene.hud->_getComberComponent();
    HudScene::SoundCount goldSound(scene, ComboMeter::COMBOMETER_GAIN_GOLD_FISH);
    meter._setSettings(0, 0, 0, 0);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(meter._getStar(k)._getGraphics()->y(), 303) << k;
    meter._progress(0);
    EXPECT_TRUE(meter._isCompleted());
    EXPECT_EQ(goldSound(), 1);
    for (int i = 0; i < 10; ++i) meter._update();
    EXPECT_DOUBLE_EQ(meter._getGoal(), 0);
    EXPECT_DOUBLE_EQ(meter._getShownFill(), 0);
    EXPECT_FALSE(meter._getFill()->visible());
    marks(meter);
    // 48 is half of the gold fish mark 96, so the goal is 0.5 and one update shows a quarter of
    // that, 0.125. A NaN left over from the zero level would fail here.
    meter._progress(48);
    meter._update();
    EXPECT_NEAR(meter._getShownFill(), 0.125, 1e-9) << "the next level fills from 0";
}

// The glow comes on when the count falls to 1 in a level that began with more than 1 tap, and the
// warning sounds only on that change. A count back at the starting value hides the glow and arms
// the warning again.
TEST(InGameGUI, LowTapsGlowRules) {
    struct Case {
        const char* name;
        int initial;
        std::vector<int> taps;
        bool shown;
        int sounds;
    };
    // A row holds the starting taps, the counts reported in order, whether the glow is on at the
    // end and how many warnings were heard. In the third row 3, 1, 0 sounds once, at the 1,
    // because the glow is already on when 0 arrives.
    const Case cases[] = {
        {"a one-tap level never glows", 1, {1, 0}, false, 0},
        {"two taps glow after the first", 2, {2, 1}, true, 1},
        {"one to none keeps it without a second sound", 3, {3, 1, 0}, true, 1},
        {"a reset hides it", 3, {1, 3}, false, 1},
        {"shown again after a reset", 3, {1, 3, 1}, true, 2},
    };
    for (const Case& c : cases) {
        HudScene scene;
        HudScene::SoundCount warning(scene, InGameGUI::LIFE_WARNING);
        InGameGUI& hud = *scene.hud;
        hud._setTotalLifes(c.initial);
        for (int n : c.taps) {
            hud._setCurrentLife(n);
            warning();
            // Time passes between reports so that a second warning does not fall into the same
            // instant as the first; the sound model can count two plays of one sound at the same
            // instant as a single one.
            scene.rt.advanceTime(500);
        }
        EXPECT_EQ(hud._isAlertShown(), c.shown) << c.name;
        EXPECT_EQ(hud._getAlert()->visible(), c.shown) << c.name;
        EXPECT_EQ(warning(), c.sounds) << c.name;
    }
}

TEST(InGameGUI, WithoutHighQualityTheGlowIsNoPartOfTheHudButSounds) {
    HudScene scene;
    // The flag is cleared before the second HUD is built, because the scene's own HUD already
    // exists by now. The checks below use the new one.
    Constants::_HIGH_QUALITY = false;
    InGameGUI hud(scene.hub, std::make_shared<PrototypesSuperWeaponDefinition>(), *scene.guiManager,
                  [&scene] { return scene.rt.getTimer(); });
    HudScene::SoundCount warning(scene, InGameGUI::LIFE_WARNING);
    hud._setTotalLifes(3);
    hud._setCurrentLife(1);
    EXPECT_EQ(warning(), 1);
    // The glow object still exists without high quality and can be queried; it is just not
    // attached to the HUD's container.
    EXPECT_NE(hud._getAlert()->parent(), hud._getContainer());
}

TEST(InGameGUI, TapsReadOutIsRedOnlyAtZero) {
    HudScene scene;
    LifeComponent& taps = scene.hud->_getLifeComponent();
    EXPECT_EQ(taps._getText()->_getText().value_or(""), "0") << "before the first level";
    // Red text means the green channel is 0; any count above zero brings it back to 1.
    EXPECT_DOUBLE_EQ(taps._getText()->green(), 0);
    scene.hud->_setTotalLifes(5);
    scene.hud->_setCurrentLife(4);
    EXPECT_EQ(taps._getText()->_getText().value_or(""), "4");
    EXPECT_DOUBLE_EQ(taps._getText()->green(), 1);
    EXPECT_DOUBLE_EQ(taps._getPulse(), 0.7);
    // The new count sets the pulse to 0.7, and the first update draws the heart with that full
    // value: red is 1 + 2 * 0.7 = 2.4, and the scale of 1.35 equals 1 + 0.7 / 2.
    scene.hud->_update();
    EXPECT_DOUBLE_EQ(taps._getHeart()->red(), 1 + 2 * 0.7);
    EXPECT_DOUBLE_EQ(taps._getHeart()->scaleX(), 1.35);
}

// Pins the animation lengths in frames of a playing level. A change to the number of updates per
// frame, or to a rate, moves these limits.
TEST(InGameGUI, EveryRateRunsTwicePerFrameWhileALevelPlays) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3) + fishXml(4, 4, 3), 2);
    InGameGUI& hud = *scene.hud;
    hud._setCurrentLife(1);
    // The glow's pulse: 90 updates, 45 frames.
    scene.frames(44);
    // 44 frames are 88 updates, two short of the pulse's end, so alpha is still above its resting
    // value. The next two frames make 92 updates and pass the end, after which alpha must not move
    // again.
    EXPECT_GT(hud._getAlert()->alpha(), 0.2025 + 1e-3);
    scene.frames(2);
    EXPECT_NEAR(hud._getAlert()->alpha(), 0.2025, 2e-3);
    const double rest = hud._getAlert()->alpha();
    scene.frames(10);
    EXPECT_DOUBLE_EQ(hud._getAlert()->alpha(), rest);

    // The message: pop-in 26 updates (13 frames), fade 100 updates (50 frames).
    hud._showCombo(1);
    EXPECT_EQ(hud._getMessageText()->_getText().value_or(""), "Morvistic!");
    EXPECT_EQ(hud._getMessageText()->parent(), hud._getMessageHolder());
    scene.frames(13);
    EXPECT_GT(hud._getMessageHolder()->alpha(), 0.97);
    // 13 + 49 = 62 frames make 124 updates, two short of the 26 + 100 that the message lasts, so
    // the text is still attached. One more frame completes 126 and detaches it.
    scene.frames(49);
    EXPECT_EQ(hud._getMessageText()->parent(), hud._getMessageHolder());
    scene.frames(1);
    EXPECT_NE(hud._getMessageText()->parent(), hud._getMessageHolder()) << "gone after 63 frames";
}

TEST(InGameGUI, ASecondMessageRestartsThePopIn) {
    HudScene scene;
    InGameGUI& hud = *scene.hud;
    hud._showCombo(0);
    // Ten updates stop inside the 26-update pop-in, so the second message interrupts a running
    // animation and has to put alpha and scale back to their starting values instead of going on
    // from where they were.
    for (int i = 0; i < 10; ++i) hud._update();
    hud._showCombo(3);
    EXPECT_EQ(hud._getMessageText()->_getText().value_or(""), "Godlike!");
    EXPECT_DOUBLE_EQ(hud._getMessageHolder()->alpha(), 0);
    EXPECT_DOUBLE_EQ(hud._getMessageHolder()->scaleX(), 0.1);
    hud._showCombo(7);  // no such message: the text stays
    EXPECT_EQ(hud._getMessageText()->_getText().value_or(""), "Godlike!");
}

// The hit areas are separate from the widgets they belong to, so hiding a widget does not switch
// off its info box. The signals carry false here, since a press by the player is not the
// first-time showing.
TEST(InGameGUI, HitAreasOpenTheInfoBoxesAlsoWithTheirWidgetsHidden) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3), 5);
    InGameGUI& hud = *scene.hud;
    std::vector<std::string> heard;
    scene.game->SIGNAL_SHOW_INFOBOX_LIFES.add([&](bool first) { heard.push_back(first ? "lifes:first" : "lifes"); });
    scene.game->SIGNAL_SHOW_INFOBOX_GOLD_FISH.add([&](bool first) { heard.push_back(first ? "fish:first" : "fish"); });
    scene.game->SIGNAL_HIDE_INFOBOX.add([&] { heard.push_back("hide"); });
    hud._getLifeComponent()._getGraphics()->visible(false);
    hud._getComberComponent()._getGraphics()->visible(false);
    scene.tap(800 - 104 + 40, 100 - 76 + 40);
    scene.tap(800 - 104 + 40, 240 - 135 + 200);
    scene.tap(400, 240);  // no catcher yet: nothing
    // The full-screen catcher takes presses only between show and hide. The same point is tapped
    // again after hiding, and the single "hide" in the result proves that the second tap was not
    // caught.
    hud._showFullScreenButton();
    scene.tap(760, 460);
    hud._hideFullScreenButton();
    scene.tap(760, 460);
    EXPECT_EQ(heard, (std::vector<std::string>{"lifes", "fish", "hide"}));
}

TEST(InGameGUI, SolutionButtonReportsPressesInEveryStateTheGameGivesIt) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3), 5);
    InGameGUI& hud = *scene.hud;
    std::vector<std::string> asked;
    scene.game->SIGNAL_SHOW_SOLUTION.add([&](const std::string& price) { asked.push_back(price); });
    const double x = 30 + 55, y = 50 + 55;
    // The button reports a press whatever its state and leaves the decision to the listener, so no
    // state may swallow a press.
    for (std::int32_t state : {0, 5, 6, 7}) {
        hud._solutionButtonState(state);
        scene.down(x, y);
        scene.up(x, y);
    }
    // Free changes what a press reports, from "LEVEL_SOLUTION" to "FREE", and takes the price text
    // off the button.
    hud._solutionSetFreeValue(true);
    scene.down(x, y);
    scene.up(x, y);
    EXPECT_EQ(asked, (std::vector<std::string>{"LEVEL_SOLUTION", "LEVEL_SOLUTION", "LEVEL_SOLUTION", "LEVEL_SOLUTION",
                                               "FREE"}));
    EXPECT_NE(hud._getSolutionButton()._getPriceText()->parent(), hud._getSolutionButton()._getGraphics());

    // A counter of 0 shows no progress text and leaves the normal state; 2 of 3 attaches the text;
    // 3 of 3 switches to the completed state.
    hud._solutionSetCounter(0, 3);
    EXPECT_EQ(hud._getSolutionButton()._getState(), SuperWeaponItem::_STATE_NORMAL);
    EXPECT_NE(hud._getSolutionButton()._getProgressText()->parent(), hud._getSolutionButton()._getGraphics());
    hud._solutionSetCounter(2, 3);
    EXPECT_EQ(hud._getSolutionButton()._getProgressText()->parent(), hud._getSolutionButton()._getGraphics());
    EXPECT_FALSE(hud._isSolutionProgressCompleted());
    hud._solutionSetCounter(3, 3);
    EXPECT_EQ(hud._getSolutionButton()._getState(), SuperWeaponItem::_STATE_COMPLETED);
    EXPECT_TRUE(hud._isSolutionProgressCompleted());
}

TEST(InGameGUI, SwitchingOffTakesTheHudAndItsListenersAway) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3), 5);
    InGameGUI& hud = *scene.hud;
    EXPECT_TRUE(hud._getContainer()->parent());
    // Deactivating the game has to detach both the HUD's container and the separate taps hit area;
    // removing only one would leave the other on stage.
    scene.game->_activate(false);
    EXPECT_FALSE(hud._getContainer()->parent());
    EXPECT_FALSE(hud._getLifesArea()._getGraphics()->parent());
    std::vector<std::string> heard;
    hud.SIGNAL_START_DRAG_SUPERWEAPON.add([&] { heard.push_back("start"); });
    // This is the spot where a press would start dragging a weapon item. The listener was added
    // after the switch-off, so only this tap could fill the list.
    scene.tap(kItemX, kTransformY);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace morvi::ingame::test
