/*
 * Checks how a level's solution is parsed, revealed as markers on the grid, paid for and hidden
 * again. A bestWay string becomes a list of steps, and the profile keeps how many of them are
 * revealed for a level. Updates bring the markers up one by one until that count is reached, and
 * taps then use them up in step order. Tests that begin with revealed steps save the count before
 * the level is played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ingame/HudScene.h"
#include "ingame/MediatorShowSolution.h"

namespace morvi::ingame::test {
namespace {

// A marker prints as position@x,y, then c and its corner, then a space: step 1 on cell (3, 2) in
// corner 1 gives "1@3,2c1 ". The last marker has the space too, so expected strings end with one,
// and no markers give an empty string.
std::string shown(MediatorShowSolution& hints) {
    std::string out;
    for (const SolutionItem* item : hints._getMarkers()._getShown())
        out += std::to_string(item->_position) + "@" + std::to_string(item->_xGrid) + "," +
               std::to_string(item->_yGrid) + "c" + std::to_string(item->_getCorner()) + " ";
    return out;
}

TEST(MediatorShowSolution, BestWayParsing) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> cells;
    };
    // Malformed text still yields steps. A missing or unreadable number counts as 0, so "5" is (5,
    // 0) and "2,x" is (2, 0). An empty piece between or after semicolons is a step on (0, 0), so
    // "1,2;" gives two steps.
    const Case cases[] = {
        {"3,2;0,0;3,2", {{3, 2}, {0, 0}, {3, 2}}},
        {"", {{0, 0}}},
        {"5", {{5, 0}}},
        {"a,1;2,x;;4,4", {{0, 1}, {2, 0}, {0, 0}, {4, 4}}},
        {"1,2;", {{1, 2}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const auto steps = MediatorShowSolution::_parseBestWay(c.text);
        std::vector<std::pair<int, int>> cells;
        for (const auto& s : steps) cells.push_back({s.x, s.y});
        EXPECT_EQ(cells, c.cells) << c.text;
    }
}

TEST(MediatorShowSolution, RevealedMarkersComeOneEvery11UpdatesInTheirCorners) {
    HudScene scene(true);
    scene.profile->_setLevelSolutionCounter("classic/world_0/level_7", 3);
    scene.play(fishXml(3, 2, 3) + fishXml(0, 0, 3), 5, "classic/world_0/level_7", "bestWay=\"3,2;0,0;3,2\"");
    // The level's start already ran updates: start from a fresh showing.
    scene.hints->_hideSolution();
    scene.hints->_setLevel(scene.game->_getLevel()->child("level"), "classic/world_0/level_7");
    std::vector<std::size_t> counts;
    for (int i = 0; i < 23; ++i) {
        scene.hints->_update();
        counts.push_back(scene.hints->_getMarkers()._getShown().size());
    }
    // Index 0 is the state after the first update. Markers come on updates 1, 12 and 23, so index
    // 10 still counts one and index 11 counts two.
    EXPECT_EQ(counts[0], 1u);
    EXPECT_EQ(counts[10], 1u);
    EXPECT_EQ(counts[11], 2u);
    EXPECT_EQ(counts[22], 3u);
    EXPECT_EQ(shown(*scene.hints), "1@3,2c1 2@0,0c1 3@3,2c2 ");
    EXPECT_EQ(scene.hud->_getSolutionButton()._getProgressText()->_getText().value_or(""), "3/3");
    EXPECT_TRUE(scene.hints->_isSolutionCompleted());
}

TEST(MediatorShowSolution, AFifthMarkerOnOneCellSharesTheLastCorner) {
    HudScene scene(true);
    scene.profile->_setLevelSolutionCounter("classic/world_0/level_7", 5);
    scene.play(fishXml(1, 1, 3), 5, "classic/world_0/level_7", "bestWay=\"1,1;1,1;1,1;1,1;1,1\"");
    for (int i = 0; i < 60; ++i) scene.hints->_update();
    EXPECT_EQ(shown(*scene.hints), "1@1,1c1 2@1,1c2 3@1,1c3 4@1,1c4 5@1,1c4 ");
}

TEST(MediatorShowSolution, MarkersFollowTheTapsAndATapOffTheWayHidesThem) {
    HudScene scene(true);
    scene.profile->_setLevelSolutionCounter("classic/world_0/level_7", 2);
    scene.play(fishXml(1, 1, 3) + fishXml(4, 4, 3) + fishXml(2, 5, 3), 5, "classic/world_0/level_7",
               "bestWay=\"1,1;4,4;2,5\"");
    // Thirty updates would be enough for a third marker, due on update 23; only the saved count of
    // 2 holds it back.
    for (int i = 0; i < 30; ++i) scene.hints->_update();
    ASSERT_EQ(shown(*scene.hints), "1@1,1c1 2@4,4c1 ");
    scene.tap(cellX(1), cellY(1));
    EXPECT_EQ(shown(*scene.hints), "2@4,4c1 ") << "the step tapped goes";
    EXPECT_DOUBLE_EQ(scene.hints->_getMarkers()._getShown()[0]->_getText()->scaleX(), 7) << "the next pops";
    scene.settle();
    // Cell (2, 5) is step 3, but step 2 on (4, 4) is due, so even a cell of the solution counts as
    // off the way when tapped out of order.
    scene.tap(cellX(2), cellY(5));
    EXPECT_EQ(shown(*scene.hints), "") << "off the way";
}

TEST(MediatorShowSolution, PaidRevealChargesOnceAndAFullyRevealedOneIsFree) {
    HudScene scene(true);
    // The controller's payment rule, as it answers the button.
    scene.game->SIGNAL_SHOW_SOLUTION.add([&](const std::string& product) {
        // Completion is asked before payment, otherwise the third press below would take another
        // 30 coins with no step left to reveal.
        if (scene.game->_isSolutionCompleted()) {
            scene.game->_showSolution();
        } else if (playerProfile::GoldLogic::_canBuyByProductId(product)) {
            playerProfile::GoldLogic::_buyByProductId(product);
            scene.game->_showSolution();
        }
    });
    scene.play(fishXml(1, 1, 1) + fishXml(4, 4, 1), 5, "classic/world_0/level_7", "bestWay=\"1,1;4,4\"");
    scene.hud->_showSolutionButton(true);
    const double x = 30 + 55, y = 50 + 55;
    scene.tap(x, y);
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 170);
    EXPECT_EQ(scene.profile->_getLevelSolutionCounter("classic/world_0/level_7"), 1);
    EXPECT_TRUE(scene.spotlight->_getActivated());
    scene.tap(x, y);
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 140);
    scene.tap(x, y);
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 140) << "all revealed: free";
    EXPECT_EQ(scene.profile->_getLevelSolutionCounter("classic/world_0/level_7"), 2);
    playerProfile::GoldLogic::_setGoldAbsolute(10);
    scene.profile->_setLevelSolutionCounter("classic/world_0/level_8", 0);
    scene.play(fishXml(1, 1, 1), 5, "classic/world_0/level_8", "bestWay=\"1,1\"");
    scene.tap(x, y);
    EXPECT_EQ(scene.profile->_getLevelSolutionCounter("classic/world_0/level_8"), 0) << "too few coins";
    EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 10);
}

TEST(MediatorShowSolution, HidingEndsARevealsSpotlightAndRestoresItsBlocker) {
    HudScene scene(true);
    scene.play(fishXml(1, 1, 3) + fishXml(4, 4, 3), 5, "classic/world_0/level_7", "bestWay=\"1,1;4,4\"");
    scene.hints->_showSolution();
    ASSERT_TRUE(scene.spotlight->_getActivated());
    scene.frames(3);
    scene.hints->_hideSolution();
    EXPECT_FALSE(scene.spotlight->_getActivated()) << "no veil left over the grid";
    // These frames give anything the reveal had still scheduled the time to switch the spotlight
    // on again.
    scene.frames(100);
    EXPECT_FALSE(scene.spotlight->_getActivated());
}

TEST(MediatorShowSolution, ATapThatOnlyMeltedIceRestartsTheLevelBeforeTheReveal) {
    HudScene scene(true);
    scene.play("<settings id=\"0\" gridX=\"0\" gridY=\"3\" lifes=\"2\" freeze=\"true\"/>" + fishXml(5, 5, 2), 5,
               "classic/world_0/level_7", "bestWay=\"5,5;5,5\"");
    scene.tap(cellX(0), cellY(3));  // only the ice goes
    scene.settle();
    ASSERT_EQ(scene.game->_getGameLogic()._getLifesCurrent(), 4);
    ASSERT_FALSE(dynamic_cast<engine::FishLifesVO&>(
                     *scene.engine()._getEntitiesOnGridByType(0, 3, engine::SettingsVO::FISH_CROSS).front())
                     ._freeze);
    // The melting tap took one of the 5 taps, so the steps could no longer be followed from here
    // as they were laid out; the reveal has to bring back both the ice and the tap.
    scene.game->_showSolution();
    const auto onCell = scene.engine()._getEntitiesOnGridByType(0, 3, engine::SettingsVO::FISH_CROSS);
    // One piece means the restart left no second copy on the cell, and front() needs a list that
    // is not empty.
    ASSERT_EQ(onCell.size(), 1u);
    EXPECT_TRUE(dynamic_cast<engine::FishLifesVO&>(*onCell.front())._freeze) << "the level started again";
    EXPECT_EQ(scene.game->_getGameLogic()._getLifesCurrent(), 5);
}

}  // namespace
}  // namespace morvi::ingame::test
