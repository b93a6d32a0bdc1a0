/*
 * Follows a super weapon from the press on its panel item to the drop on the grid. A small state
 * machine turns presses and releases into a drag (button held) or a carry (released over an item,
 * placed by the next press), and the HUD turns its end into a drop, a charge or a refusal. While
 * this goes on the grid must not read the same touches as taps on pieces. The tests feed pointer
 * events through the scene and compare the order of signals, the coins and the taps that remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameEngine.h"
#include "ingame/ClickAndPlaceSave.h"
#include "ingame/HudScene.h"

namespace morvi::ingame::test {
namespace {

using playerProfile::GoldLogic;

// What the machine said, in order: "start:15", "end:15".
struct MachineLog {
    std::vector<std::string> calls;
    // The handlers capture this, so the log must stay where it is for as long as the machine can
    // signal; a copy would record nothing further.
    explicit MachineLog(ClickAndPlaceEngine& machine) {
        machine.SIGNAL_START_DRAG.add([this](std::int32_t id) { calls.push_back("start:" + std::to_string(id)); });
        machine.SIGNAL_END_DRAG.add([this](std::int32_t id) { calls.push_back("end:" + std::to_string(id)); });
    }
};

// Progress is 0 when idle, 1 while dragging and 2 once carried. For "dud" the press starts a drag
// (1), the release over an item makes it a carry (2), and the second press ends it (0) without
// starting another.
TEST(ClickAndPlaceEngine, ModeZeroTransitions) {
    struct Case {
        const char* name;
        std::string steps;  // d item down (id 15), u item up, D outside down, U outside up
        std::vector<std::string> calls;
        // Progress after the last step. A further release over an item is not capped, so "duu"
        // ends at 3.
        std::int32_t progress;
    };
    const Case cases[] = {
        {"press starts a drag", "d", {"start:15"}, 1},
        {"release away drops", "dU", {"start:15", "end:15"}, 0},
        {"release over an item carries", "du", {"start:15"}, 2},
        {"carry ends at the next press", "duD", {"start:15", "end:15"}, 0},
        {"outside press while dragging does nothing", "dD", {"start:15"}, 1},
        {"outside release while carried does nothing", "duU", {"start:15"}, 2},
        {"item press while taken ends and starts nothing", "dud", {"start:15", "end:15"}, 0},
        {"a later press starts anew", "dudd", {"start:15", "end:15", "start:15"}, 1},
        {"idle release over an item does nothing", "u", {}, 0},
        {"idle outside input does nothing", "DU", {}, 0},
        {"a second release over an item counts on", "duu", {"start:15"}, 3},
    };
    for (const Case& c : cases) {
        ClickAndPlaceEngine machine(ClickAndPlaceEngine::DRAG_AND_DROP_WITH_CLICK_AND_PLACE);
        MachineLog log(machine);
        for (char step : c.steps) {
            if (step == 'd') machine._itemMouseDown(15);
            if (step == 'u') machine._itemMouseUp();
            if (step == 'D') machine._outSideItemMouseDown();
            if (step == 'U') machine._outSideItemMouseUp();
        }
        EXPECT_EQ(log.calls, c.calls) << c.name;
        EXPECT_EQ(machine._getProgress(), c.progress) << c.name;
    }
    // The press that started a drag reaches the stage too: at the start point it ends nothing.
    ClickAndPlaceSave save(ClickAndPlaceEngine::DRAG_AND_DROP_WITH_CLICK_AND_PLACE);
    MachineLog log(save);
    // The press leaves (85, 200) as the start point and the release makes it a carry. A stage
    // press at that same point is then ignored and progress stays 2, while the one at (300, 200)
    // ends the carry. The plain machine would end at the first, as in the row "duD".
    save._itemMouseDownSave(15, 85, 200);
    save._itemMouseUp();
    save._outSideItemMouseDownSave(85, 200);
    EXPECT_EQ(save._getProgress(), 2);
    save._outSideItemMouseDownSave(300, 200);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"start:15", "end:15"}));
}

// The HUD's drops and refusals, as the game core hears them.
struct Drops {
    std::vector<std::string> calls;
    // One list takes all four signals, so a test can check their order and not just that they
    // came. Grid entries read column, row, weapon id, and refusals carry the price that could not
    // be paid.
    explicit Drops(InGameGUI& hud) {
        hud.SIGNAL_SUPERWEAPON_ON_GRID.add([this](std::int32_t x, std::int32_t y, std::int32_t id) {
            calls.push_back("grid:" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(id));
        });
        hud.SIGNAL_NO_GOLD_ON_SUPERWEAPON.add([this](std::int32_t p) { calls.push_back("noGold:" + std::to_string(p)); });
        hud.SIGNAL_START_DRAG_SUPERWEAPON.add([this] { calls.push_back("start"); });
        hud.SIGNAL_END_DRAG_SUPERWEAPON.add([this] { calls.push_back("end"); });
    }
};

TEST(SuperWeaponPlacement, TapThenTapDropsOnceChargesOnceAndTapsNoPiece) {
    HudScene scene;
    scene.play(fishXml(2, 3, 2) + fishXml(5, 5, 3), 5);
    Drops drops(*scene.hud);
    int taps = 0;
    // Counts the taps that reach a piece. The weapon is placed by a press on an occupied cell, so
    // without suppression the same press would also hit the fish on (2, 3).
    scene.engine().SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.add([&](const engine::SettingsPtr&) { ++taps; });
    HudScene::SoundCount dragSound(scene, InGameSuperWeaponMediator::BOOST_START_DRAG);

    scene.tap(kItemX, kTransformY);
    EXPECT_TRUE(scene.weapons()._getCursor()._isShown());
    EXPECT_EQ(dragSound(), 1);
    EXPECT_EQ(scene.weapons()._getClickAndPlace()._getProgress(), 2) << "carried";
    scene.tap(cellX(2), cellY(3));
    // The drag's end is reported before the drop, so listeners see "end" first whether or not a
    // drop follows.
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "end", "grid:2,3,15"}));
    EXPECT_EQ(GoldLogic::_getGold(), 200 - 55);
    EXPECT_EQ(taps, 0) << "the press that placed the weapon tapped no piece";
    EXPECT_EQ(scene.game->_getGameLogic()._getLifesCurrent(), 5);
    EXPECT_FALSE(scene.weapons()._getCursor()._isShown());

    // Taps are back for the next touch.
    scene.frames(200);
    scene.tap(cellX(5), cellY(5));
    EXPECT_EQ(taps, 1);
}

TEST(SuperWeaponPlacement, DragToTheCornerShowsOnlyTheMarkersOnTheGrid) {
    HudScene scene;
    scene.play(fishXml(0, 0, 1) + fishXml(5, 5, 3), 5);
    Drops drops(*scene.hud);
    scene.down(kItemX, kImplosionY);
    scene.move(cellX(0), cellY(0));
    const auto& markers = scene.weapons()._getCursor()._getMarkers();
    // The size is checked first because the string below is read by position: nine markers, row by
    // row, three to a row.
    ASSERT_EQ(markers.size(), 9u);
    std::string shown;
    for (const auto* marker : markers) shown += marker->visible() ? '#' : '.';
    // Around (0, 0) the block spans columns and rows -1 to 1. The top row and the left column fall
    // off the grid, which leaves indexes 4, 5, 7 and 8.
    EXPECT_EQ(shown, "....##.##") << "the 3 x 3 block around (0, 0)";
    scene.up(cellX(0), cellY(0));
    EXPECT_EQ(drops.calls.back(), "grid:0,0,16");
    EXPECT_EQ(GoldLogic::_getGold(), 145);

    // Less than one pitch left of and above the grid still counts as column and row 0.
    scene.down(kItemX, kImplosionY);
    // x is 160, 40 left of the grid's edge at 200. That is about -0.5 of the 78 pitch, and it must
    // count as column 0, where rounding down would give -1.
    scene.up(200 - 40, 10 - 5 + 40);
    EXPECT_EQ(drops.calls.back(), "grid:0,0,16");
    // Further off the grid nothing lands and nothing is charged.
    scene.down(kItemX, kImplosionY);
    // Six columns of 78 from 200 end at 668, so 760 is well past the last one.
    scene.up(760, 240);
    EXPECT_EQ(drops.calls.back(), "end");
    // Two drops of 55 took 200 to 145 and then 90; the release off the grid took nothing.
    EXPECT_EQ(GoldLogic::_getGold(), 90);
}

TEST(SuperWeaponPlacement, DeployMarkersFollowThePointerAtTheGridsEdges) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3), 5);
    scene.down(kItemX, kImplosionY);
    struct Edge {
        int column, row;
        const char* shown;
    };
    // Columns and rows run from 0 to 5. At (5, 0) the right column and the top row are cut off,
    // leaving indexes 3, 4, 6 and 7. The full block at (2, 2) comes after the corners, so markers
    // hidden earlier in the same drag have to come back.
    const Edge edges[] = {{5, 5, "##.##...."}, {5, 0, "...##.##."}, {0, 5, ".##.##..."}, {2, 2, "#########"},
                          {0, 2, ".##.##.##"}};
    for (const Edge& e : edges) {
        scene.move(cellX(e.column), cellY(e.row));
        std::string shown;
        for (const auto* marker : scene.weapons()._getCursor()._getMarkers()) shown += marker->visible() ? '#' : '.';
        EXPECT_EQ(shown, e.shown) << e.column << "," << e.row;
        const auto* holder = scene.weapons()._getCursor()._getMarkerHolder();
        // The holder sits one column left of the pointer's cell, even off the grid: column 5 gives
        // 4 * 78 + 197 = 509, and column 0 gives 119.
        EXPECT_DOUBLE_EQ(holder->x(), (e.column - 1) * 78 + 200 - 3);
    }
}

TEST(SuperWeaponPlacement, CarryOnAnItemEndsThereAndAPressStartsAgain) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3), 5);
    Drops drops(*scene.hud);
    scene.down(kItemX, kTransformY);
    scene.move(300, 300);
    scene.up(kItemX, kImplosionY);  // back on the panel: carried
    EXPECT_EQ(scene.weapons()._getClickAndPlace()._getProgress(), 2);
    scene.down(kItemX, kImplosionY);  // either item ends the carry, starting nothing
    // This release finds the machine idle, so progress stays 0 and no new carry begins.
    scene.up(kItemX, kImplosionY);
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(scene.weapons()._getClickAndPlace()._getProgress(), 0);
    scene.down(kItemX, kTransformY);
    EXPECT_EQ(drops.calls.back(), "start");
    EXPECT_EQ(GoldLogic::_getGold(), 200);
}

TEST(SuperWeaponPlacement, FreeWeaponShowsNoPriceAndCostsNothing) {
    HudScene scene;
    scene.play(fishXml(1, 1, 3), 5);
    scene.weapons()._superWeaponFree(15, true);
    // With no coins at all, a price check that ignored the free flag would refuse the drop and
    // show up as noGold.
    GoldLogic::_setGoldAbsolute(0);
    Drops drops(*scene.hud);
    SuperWeaponItem* item = scene.weapons()._getPanel()._getItem(15);
    // The price is taken off the item's root and not merely made invisible, so the parent is
    // compared.
    EXPECT_NE(item->_getPriceText()->parent(), item->_getGraphics());
    scene.down(kItemX, kTransformY);
    scene.up(cellX(1), cellY(1));
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "end", "grid:1,1,15"}));
    EXPECT_EQ(GoldLogic::_getGold(), 0);
}

TEST(SuperWeaponPlacement, AllowedAreaIgnoresReleasesElsewhere) {
    HudScene scene;
    scene.play(fishXml(3, 3, 3), 5);
    Drops drops(*scene.hud);
    scene.weapons()._setClickAblePlace(platform::Rect{0, 0, 800, 480});
    scene.down(kItemX, kTransformY);
    // The area shrinks to cell (3, 3) only after the drag has begun: x is 200 + 234 = 434 and y is
    // 10 + 234 = 244.
    scene.weapons()._setClickAblePlace(platform::Rect{200 + 3 * 78, 10 + 3 * 78, 76, 76});
    scene.up(cellX(1), cellY(1));
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start"})) << "ignored: the drag goes on";
    scene.move(cellX(3), cellY(3));
    scene.up(cellX(3), cellY(3));
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "end", "grid:3,3,15"}));
}

TEST(SuperWeaponPlacement, WithoutCoinsASilentCarryEndsWithoutADropOrATap) {
    HudScene scene;
    scene.play(fishXml(2, 2, 3), 5);
    // One coin short of the price of 55, the closest case that must still be refused.
    GoldLogic::_setGoldAbsolute(54);
    Drops drops(*scene.hud);
    int taps = 0;
    scene.engine().SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.add([&](const engine::SettingsPtr&) { ++taps; });
    HudScene::SoundCount dragSound(scene, InGameSuperWeaponMediator::BOOST_START_DRAG);
    scene.tap(kItemX, kTransformY);
    // The machine starts as usual and the refusal follows, with no cursor and no sound. It is
    // still carrying afterwards, so the next press has to end that carry; it reports "end" without
    // a drop and must not count as a tap either.
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "noGold:55"}));
    EXPECT_FALSE(scene.weapons()._getCursor()._isShown());
    EXPECT_EQ(dragSound(), 0);
    scene.tap(cellX(2), cellY(2));
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "noGold:55", "end"}));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(GoldLogic::_getGold(), 54);
}

TEST(SuperWeaponPlacement, ADropPaysThePriceCheckedAtTheStartOrIsRefused) {
    HudScene scene;
    scene.play(fishXml(2, 2, 3), 5);
    Drops drops(*scene.hud);
    // An offer that ends during the drag does not raise what the drop costs.
    GoldLogic::_overrideValuesByCategory("offer-superweapon-transform");
    // The offer price of 30 is fixed at this press. The drop takes those 30 even though the price
    // is back at 55 by then.
    scene.down(kItemX, kTransformY);
    GoldLogic::_overrideValuesByCategoryToDefault("offer-superweapon-transform");
    scene.up(cellX(2), cellY(2));
    EXPECT_EQ(GoldLogic::_getGold(), 200 - 30);
    EXPECT_EQ(drops.calls.back(), "grid:2,2,15");

    // Coins spent elsewhere during the drag: nothing placed, nothing charged.
    drops.calls.clear();
    // The start passes with 170 coins against 55. Coins are checked again at the drop, where 20
    // are too few, so the refusal comes after "end" and the balance does not go below zero.
    scene.down(kItemX, kTransformY);
    GoldLogic::_setGoldAbsolute(20);
    scene.up(cellX(2), cellY(2));
    EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "end", "noGold:55"}));
    EXPECT_EQ(GoldLogic::_getGold(), 20);
}

TEST(SuperWeaponPlacement, ADragUnderWayEndsWithoutADropWhenTheLevelChangesOrTheHudGoes) {
    for (bool newLevel : {true, false}) {
        HudScene scene;
        scene.play(fishXml(2, 2, 3), 5);
        Drops drops(*scene.hud);
        scene.tap(kItemX, kTransformY);  // carried
        if (newLevel) {
            // Both levels have a fish on (2, 2), so the tap at the end of the loop has a piece to
            // hit in either case.
            scene.play(fishXml(2, 2, 3), 5, "classic/world_0/level_6");
        } else {
            scene.game->_activate(false);
            scene.game->_activate(true);
        }
        EXPECT_EQ(drops.calls, (std::vector<std::string>{"start", "end"})) << newLevel;
        EXPECT_FALSE(scene.weapons()._getCursor()._isShown());
        int taps = 0;
        // Attached only after the change, so it counts just the press that follows. That press
        // must reach the fish, which shows that the interrupted carry did not leave taps blocked.
        scene.engine().SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.add([&](const engine::SettingsPtr&) { ++taps; });
        scene.tap(cellX(2), cellY(2));
        EXPECT_EQ(drops.calls.size(), 2u) << "the next press drops nothing";
        EXPECT_EQ(GoldLogic::_getGold(), 200);
        EXPECT_EQ(taps, 1) << "and is the player's tap";
    }
}

TEST(SuperWeaponPlacement, TheDragsEndGivesNoFreeTapWithoutTapsLeft) {
    HudScene scene;
    scene.play(fishXml(2, 2, 1) + fishXml(0, 4, 1) + fishXml(5, 5, 3), 2);
    scene.tap(cellX(2), cellY(2));
    scene.settle();
    scene.tap(cellX(0), cellY(4));
    scene.settle();
    // Both taps of the level are spent while the fish on (5, 5) still has its 3 lives. Ending a
    // drag normally gives taps back to the grid, which must not happen here.
    ASSERT_EQ(scene.game->_getGameLogic()._getLifesCurrent(), 0);
    int taps = 0;
    scene.engine().SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE.add([&](const engine::SettingsPtr&) { ++taps; });
    scene.down(kItemX, kTransformY);
    // Released off the grid so that no weapon lands, and only the end of the drag can affect what
    // follows.
    scene.up(760, 240);  // dropped off the grid
    scene.tap(cellX(5), cellY(5));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(scene.fish(5, 5)->_lifes, 3);
}

TEST(SuperWeaponPlacement, ABigFishDroppedWithoutTapsLeftDoesNotHoldTheLevel) {
    HudScene scene;
    scene.play(fishXml(2, 5, 1) + fishXml(0, 0, 1) + fishXml(3, 3, 2) + fishXml(4, 3, 2) + fishXml(3, 4, 2), 2);
    // Each completion adds an entry, so a level judged twice would fail as well as one never
    // judged.
    std::vector<bool> results;
    scene.game->SIGNAL_LEVEL_COMPLETED.add([&](bool victory, const std::string&) { results.push_back(victory); });
    scene.tap(cellX(2), cellY(5));
    scene.settle();
    // Not settled on purpose: the level has to be still undecided when the weapon lands.
    scene.tap(cellX(0), cellY(0));
    ASSERT_TRUE(scene.engine()._isCalculating()) << "the last tap's shots still fly";
    scene.down(kItemX, kImplosionY);
    scene.up(cellX(4), cellY(4));
    // The weapon has put its big fish on the grid, but no tap is left to spend on it. If the level
    // waited for it to go, no result would come within the 600 frames.
    ASSERT_TRUE(scene.engine()._isEntityInEngine(engine::SettingsVO::FISH_BIG_IMPLOSION));
    scene.frames(600);
    EXPECT_EQ(results, (std::vector<bool>{false})) << "judged as it stands";
}

}  // namespace
}  // namespace morvi::ingame::test
