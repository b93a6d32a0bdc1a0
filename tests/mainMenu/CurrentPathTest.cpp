/*
 * Checks the menu path through its text form, a comma-separated list in which the move that led to
 * a position stands in brackets before it. Positions are added at the end and cut from there, and
 * the root always stays.
 */
#include <gtest/gtest.h>

#include "mainMenu/CurrentPath.h"

namespace morvi::mainMenu::test {
namespace {

TEST(CurrentPathTest, TheSkinShopRoad) {
    CurrentPath path;
    EXPECT_EQ(path._getPath(), "menu");
    path._addPosition(CurrentPath::SHOP_SKIN, CurrentPath::MOVE_BTN_SKIN);
    EXPECT_EQ(path._getPath(), "menu,(btnSkin),shopSkin");
    // The skin tab while the shop already stands there changes nothing.
    path._addPosition(CurrentPath::SHOP_SKIN, CurrentPath::MOVE_BTN_TAB_SHOP);
    EXPECT_EQ(path._getPath(), "menu,(btnSkin),shopSkin");
    path._back({CurrentPath::SHOP_SKIN});
    EXPECT_EQ(path._getPath(), "menu");
}

TEST(CurrentPathTest, GoingBackToAnEarlierPositionCutsThePathAndRecordsNoMove) {
    CurrentPath path;
    path._addPosition("a", "m1");
    path._addPosition("b", "m2");
    path._addPosition("c");
    // The path is now "menu,(m1),a,(m2),b,c". Adding "a" again drops what follows it, and "m3" is
    // not recorded.
    path._addPosition("a", "m3");
    EXPECT_EQ(path._getPath(), "menu,(m1),a");
    path._addPosition("b");
    path._back();
    EXPECT_EQ(path._getPath(), "menu,(m1),a");
    path._back({"nowhere"});
    EXPECT_EQ(path._getPath(), "menu,(m1),a");
    // The first call removes "a" together with its "(m1)"; the second finds only the root.
    path._back();
    path._back();
    EXPECT_EQ(path._getPath(), "menu");
    // The root is never cut away.
    path._addPosition("x");
    path._back({"menu"});
    EXPECT_EQ(path._getPath(), "menu,x");
}

TEST(CurrentPathTest, TheRootIsRenamedAndCleared) {
    CurrentPath path;
    path._addPosition("a");
    // The second argument keeps the positions after the root; without it, as below, they are
    // cleared.
    path._setRoot(false, false);
    EXPECT_EQ(path._getPath(), "inGame,a");
    path._setRoot(true);
    EXPECT_EQ(path._getPath(), "menu");
    EXPECT_EQ(&CurrentPath::_instance(), &CurrentPath::_instance());
}

}  // namespace
}  // namespace morvi::mainMenu::test
