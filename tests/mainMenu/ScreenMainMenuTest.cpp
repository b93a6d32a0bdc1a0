/*
 * Checks the main menu screen inside a real screen engine: the title's opening animation, the
 * pulsing buttons, the taps that ask for other screens, the studio logo and the locked look of the
 * achievements button. The engine is told the current screen while still hidden, so nothing is
 * active until a test calls _show(). Animations move on by one frame per engine update, which lets
 * the tests name the exact frame they expect. Screen requests are caught in a string instead of
 * being carried out.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "mainMenu/ScreenEngine.h"
#include "mainMenu/ScreenMainMenu.h"

namespace morvi::mainMenu::test {
namespace {

// _initScreens() is not called, so a request does not make the engine look for a screen that was
// never added, which would throw.
struct Main : MenuFixture {
    ScreenEngine engine{gui, hub, rt};
    ScreenMainMenu screen{gui, "classic", rt};
    std::string requested;
    Main() {
        // Not wired: the requests are only heard here.
        engine._addScreen(ScreenDefault::SCREEN_MAIN_MENU, &screen);
        engine._changeScreen(ScreenDefault::SCREEN_MAIN_MENU, ScreenDefault::TYPE_START);
        // Keeps the latest request only; a test clears it before the next tap.
        screen._SIGNAL_CHANGE_SCREEM.add([this](const std::string& id, std::int32_t) { requested = id; });
    }
};

TEST(ScreenMainMenuTest, TheTitleShrinksPastItsSizeSwingsBackAndSettles) {
    struct Point {
        int t;
        double scale, brightness;
    };
    // The title starts at twice its size, is below full size at frame 17, above it again at 50 and
    // within a thousandth of it at 99. The expected numbers are rounded to four decimals, hence
    // the tolerance.
    for (const Point& p : {Point{0, 2, 4}, Point{17, 0.6457, 2.0629}, Point{50, 1.1875, 1.5625},
                           Point{99, 0.9991, 1.0028}}) {
        EXPECT_NEAR(ScreenMainMenu::_titleScale(p.t), p.scale, 5e-4) << p.t;
        EXPECT_NEAR(ScreenMainMenu::_titleBrightness(p.t), p.brightness, 5e-4) << p.t;
    }
}

TEST(ScreenMainMenuTest, TheTitleAnimatesOnlyWhileShownAndNeverRestarts) {
    Main m;
    m.engine._show();
    for (int i = 0; i < 40; ++i) m.engine._update();
    const double frozen = m.screen._getTitle()->scaleX();
    // The first update shows frame 0, so 40 updates end on frame 39.
    EXPECT_DOUBLE_EQ(frozen, ScreenMainMenu::_titleScale(39));
    m.engine._hide();
    for (int i = 0; i < 40; ++i) m.engine._update();
    EXPECT_DOUBLE_EQ(m.screen._getTitle()->scaleX(), frozen);
    m.engine._show();
    for (int i = 0; i < 100; ++i) m.engine._update();
    const double settled = m.screen._getTitle()->scaleX();
    // 40 + 100 updates would be frame 139, but the animation holds at 99. The 40 updates made
    // while hidden count for nothing.
    EXPECT_DOUBLE_EQ(settled, ScreenMainMenu::_titleScale(99));
    // Leaving and coming back does not play it again.
    m.engine._changeScreen(ScreenDefault::SCREEN_MAIN_MENU, 0);
    m.engine._update();
    EXPECT_DOUBLE_EQ(m.screen._getTitle()->scaleX(), settled);
    EXPECT_DOUBLE_EQ(m.screen._getTitle()->red(), ScreenMainMenu::_titleBrightness(99));
}

TEST(ScreenMainMenuTest, TheSkinButtonPulsesAndTheNewsButtonWaitsHidden) {
    Main m;
    m.engine._show();
    EXPECT_FALSE(m.screen._getNewsButton()->_getGraphics()->active());
    // The phase is used before it is raised: update 1 draws phase 0 and update 20 draws 19 x 0.08
    // = 1.52, giving a red of about 1.6.
    for (int i = 0; i < 20; ++i) m.engine._update();
    // Phase 19 x 0.08 when the 20th update set it.
    EXPECT_NEAR(m.screen._getSkinButton()->_getGraphics()->red(), 1 + std::sin(19 * 0.08) * 0.6, 1e-9);
    m.screen._newsButtonVisible(true);
    EXPECT_TRUE(m.screen._getNewsButton()->_getGraphics()->active());
    // The news pulse ends an hour after the screen was made.
    m.rt.advanceTime(ScreenMainMenu::NEWS_HIGHLIGHT_MS + 1);
    m.engine._update();
    // Exactly 1 is the plain colour, so the pulse has been reset and not merely caught at a low
    // point.
    EXPECT_DOUBLE_EQ(m.screen._getNewsButton()->_getGraphics()->red(), 1);
}

TEST(ScreenMainMenuTest, TappingTheButtonsAsksForTheirScreens) {
    Main m;
    m.engine._show();
    // Just inside each button's tap area (the extras' reaches 30 above it).
    const double column = MenuFixture::W / 2 - 117.5 + 10;
    struct Tap {
        double x, y;
        std::string target;
    };
    // The third point is (8, 630), 20 above the extras button's top at 650 and so inside the 30
    // that its tap area adds.
    for (const Tap& t : {Tap{column, 120 + 10, "classic"}, Tap{column, 196 + 10, ScreenDefault::SCREEN_LEADERBOARDS},
                         Tap{-2 + 10, MenuFixture::H - 70 - 20, ScreenDefault::SCREEN_EXTRA}}) {
        // Without clearing, a tap that hits nothing could pass on the answer of the one before.
        m.requested.clear();
        m.tap(t.x, t.y);
        EXPECT_EQ(m.requested, t.target) << t.x << "," << t.y;
    }
}

TEST(ScreenMainMenuTest, TheExtrasButtonShowsTheAnimatedStudioLogoWhileTheScreenIsCurrent) {
    Main m;
    graphics::OstrelSmallLogo& logo = m.screen._getLogo();
    gstage::GSpriteElementary* holder = logo._getGraphics();
    EXPECT_TRUE(m.screen._getExtraButton()->_getGraphics()->contains(*holder));
    EXPECT_TRUE(logo._letters().empty()) << "built only while current";
    m.engine._show();
    EXPECT_EQ(logo._letters().size(), 8u);
    EXPECT_DOUBLE_EQ(holder->y(), 10) << "10 below the button's top";
    EXPECT_FALSE(holder->mouseChildren()) << "the button's tap area takes the taps";
    m.engine._hide();
    // Hiding the engine deactivates the screen, and that takes the letters down again.
    EXPECT_TRUE(logo._letters().empty());
}

TEST(ScreenMainMenuTest, TheTrainingsButtonsLockedLookStillTakesTaps) {
    Main m;
    m.engine._show();
    int asked = 0;
    m.screen.SIGNAL_OPEN_ACHIEVEMETNS.add([&] { ++asked; });
    // False means locked, not hidden: the button stays, inactive, with its background at half
    // brightness and a label naming the level that opens it.
    m.screen._achievemetnsButtonVisible(false);
    auto* button = m.screen._getAchievementsButton();
    EXPECT_FALSE(button->_isActive());
    ASSERT_TRUE(button->_getLockLabel());
    EXPECT_EQ(*button->_getLockLabel()->_getText(), "Unlocks at level 30");
    EXPECT_DOUBLE_EQ(button->m_bgTexture->_getGraphics()->red(), 0.5);
    // Dispatched directly on the button, so this checks that the locked state does not hold back
    // the click signal on its way to the screen's own.
    button->SIGNAL_CLICK.dispatch({});
    EXPECT_EQ(asked, 1);
    m.screen._achievemetnsButtonVisible(true);
    EXPECT_DOUBLE_EQ(button->m_bgTexture->_getGraphics()->red(), 1);
    // The label stays in its holder, and it is the holder that has been taken off the button.
    EXPECT_FALSE(button->_getLockLabel()->parent()->parent());
}

}  // namespace
}  // namespace morvi::mainMenu::test
