// The coin counter as the game runs it: in its corner from the start, off
// until switched on, and every change of the balance on it, a gain with its
// animation, on the dialogs' test screen.

#include <gtest/gtest.h>

#include "controller/CoinCounterController.h"
#include "fonts/MNumberField.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "playerProfile/GoldLogic.h"
#include "DialogPictures.h"

namespace morvi::controller {
namespace {

using playerProfile::GoldLogic;
using popUp::test::DialogScreen;

const fonts::MNumberField& number(CoinCounterController& counter) {
    return static_cast<const fonts::MNumberField&>(*counter._getButton()._getGraphics()->getChildAt(3));
}
bool flaring(CoinCounterController& counter) { return counter._getButton()._getGraphics()->numChildren() == 5; }

TEST(CoinCounterController, FollowsEveryChangeOfTheBalanceAndShowsOnlyOnceSwitchedOn) {
    ASSERT_TRUE(DialogScreen::loaded());
    test::screenFonts();
    GoldLogic::_setDefaultCoins(0);
    CoinCounterController counter(*DialogScreen::get().gui, *DialogScreen::get().hub);
    gui::GSpriteGUI& graphics = *counter._getButton()._getGraphics();
    const auto corner = gui::PositionManager::_getPosition(gui::PositionsDefinition::_BUTTON_GOLD);
    EXPECT_EQ(graphics.x(), corner.x);
    EXPECT_EQ(graphics.y(), corner.y);
    ASSERT_NE(graphics.parent(), nullptr) << "on its GUI layer from the start";
    EXPECT_FALSE(counter._isActive()) << "off until the end of start-up";

    GoldLogic::_setGoldAbsolute(200);
    EXPECT_EQ(number(counter)._value(), "200");
    EXPECT_TRUE(flaring(counter));
    // The stage hub's frames run its animation: 25 of them.
    DialogScreen::step(25);
    EXPECT_FALSE(flaring(counter));
    GoldLogic::_addGold(40);
    EXPECT_EQ(number(counter)._value(), "240");
    EXPECT_TRUE(flaring(counter)) << "a gain counts up with its flare";
    DialogScreen::step(25);
    GoldLogic::_addGold(-140);
    EXPECT_EQ(number(counter)._value(), "100");
    EXPECT_FALSE(flaring(counter)) << "a payment just shows";
    GoldLogic::_setGoldAbsolute(12345);
    EXPECT_EQ(number(counter)._value(), "12.3K");

    counter._activate(true);
    EXPECT_TRUE(graphics.active());
    counter._activate(false);
    EXPECT_FALSE(graphics.active());
}

TEST(CoinCounterController, GoneWithItsOwnerItHearsNoMoreOfTheBalance) {
    ASSERT_TRUE(DialogScreen::loaded());
    test::screenFonts();
    {
        CoinCounterController counter(*DialogScreen::get().gui, *DialogScreen::get().hub);
        GoldLogic::_addGold(5);
    }
    GoldLogic::_addGold(5);
    DialogScreen::step(2);
}

}  // namespace
}  // namespace morvi::controller
