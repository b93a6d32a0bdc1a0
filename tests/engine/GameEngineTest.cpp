/*
 * Drives the engine directly and compares its signals and answers with exact expected values. A
 * case builds either a bare engine with a fixed random source or a Play, which loads a level from
 * XML, taps it and runs it. An EventLog on the engine gathers signals as strings such as
 * before:0@2,2, meaning the kind, then column and row. Taking from the log also empties it, so a
 * check sees only what came since the previous take or since the log was attached. That makes the
 * place of each take, and of each log's construction, part of the test.
 */
#include "engine/core/GameEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/managers/SuperWeaponManager.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishShotVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {
namespace {

using Events = std::vector<std::string>;
using test::levelXml;
using test::Play;

// The count goes 1, 2, 1, 0, but only the steps from 0 to 1 and from 1 to 0 signal. The second
// raise and the first drop are silent, and the flag stays up between them.
TEST(GameEngineCount, FlagFollowsTheCountWithOneSignalEachWay) {
    GameEngine engine([] { return 0.0; });
    test::EventLog log(engine);
    engine._changeCalculatingStatus(true);
    engine._changeCalculatingStatus(true);
    engine._changeCalculatingStatus(false);
    EXPECT_TRUE(engine._isCalculating());
    EXPECT_EQ(log.take(), (Events{"calc:1"}));
    engine._changeCalculatingStatus(false);
    EXPECT_FALSE(engine._isCalculating());
    EXPECT_EQ(log.take(), (Events{"calc:0"}));

    // A new state zeroes the count silently; the flag keeps its value.
    engine._changeCalculatingStatus(true);
    // Drops the calc:1 just raised, so that the last check proves the state swap itself sent
    // nothing.
    log.take();
    auto state = std::make_unique<DataStructures>();
    state->_init(2, 2);
    engine._setDataStructure(std::move(state));
    EXPECT_EQ(engine._getTotalCalculating(), 0);
    EXPECT_TRUE(engine._isCalculating());
    EXPECT_TRUE(log.take().empty());
}

// A 3-life fish drops to 2 without firing shots, so nothing is left to run. The count rises before
// the tap's first event and falls after its last, all inside one call with no update needed.
TEST(GameEngineTap, ThreeLifeFishStartsAndEndsTheMoveWithinTheTap) {
    Play play(levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="2" lifes="3"/>)"));
    test::EventLog log(play.engine);
    play.tap(2, 2, 0);
    EXPECT_EQ(log.take(), (Events{"calc:1", "before:0@2,2", "status:0@2,2", "click:0@2,2", "after:0@2,2", "calc:0"}));
    EXPECT_EQ(dynamic_cast<FishLifesVO&>(*play.at(2, 2, 0))._lifes, 2);
    EXPECT_FALSE(play.engine._isDefaultEntities());
}

TEST(GameEngineTap, RefusedTapsSignalNothing) {
    // The shots of the fish at 1,1 travel along row 1 and column 1, so they cannot reach 4,4. Its
    // 2 lives can therefore change only through an accepted tap.
    Play play(levelXml(6, 6, R"(<settings id="0" gridX="1" gridY="1" lifes="1"/><settings id="0" gridX="4" gridY="4" lifes="2"/>)"));
    test::EventLog log(play.engine);

    play.engine._activateMouseEvents(false);
    play.tap(4, 4, 0);
    EXPECT_TRUE(log.take().empty());
    play.engine._activateMouseEvents(true);

    play.tap(1, 1, 0);  // bursts: four shots keep the move running
    ASSERT_TRUE(play.engine._isCalculating());
    log.take();
    play.tap(4, 4, 0);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(dynamic_cast<FishLifesVO&>(*play.at(4, 4, 0))._lifes, 2);

    // A view left over from a piece that has gone taps nothing.
    const SettingsPtr gone = std::make_shared<FishCrossVO>(1, 1, 1);
    // The move must be over first. While it runs a tap is refused anyway, and the check below
    // would say nothing about the departed piece.
    ASSERT_GT(play.runUntilIdle(), 0);
    log.take();
    play.engine._clickOnEntity(gone);
    EXPECT_TRUE(log.take().empty());

    // Once the last shot has gone the same tap is accepted.
    play.tap(4, 4, 0);
    EXPECT_EQ(log.take({"before", "after"}), (Events{"before:0@4,4", "after:0@4,4"}));
}

TEST(GameEngineTap, AHitIsNeverATap) {
    Play play(levelXml(6, 1, R"(<settings id="0" gridX="0" lifes="1"/><settings id="0" gridX="3" lifes="1"/>)"));
    play.tap(0, 0, 0);
    // Attached after the tap, so that the tap's own click, before and after events are not
    // recorded. What follows comes from the shot that flies right and bursts the fish at 3,0.
    test::EventLog log(play.engine);
    play.runUntilIdle();
    const Events seen = log.take({"destroy", "click", "before", "after"});
    EXPECT_EQ(seen, (Events{"destroy:0@3,0:combo:burst"}));
}

TEST(GameEngineState, NothingBeforeALevel) {
    GameEngine engine([] { return 0.0; });
    engine._update();
    engine._removeAllEntities();
    EXPECT_FALSE(engine._isEntityInEngine(0));
    EXPECT_FALSE(engine._getRandomEmptyPosition());
    EXPECT_TRUE(engine._getEntitiesOnGrid(0, 0).empty());
    EXPECT_THROW(engine._createEntity(std::make_shared<FishCrossVO>()), platform::IllegalOperationError);
    // A random source is required from the start: an empty one is refused in the constructor, not
    // at the first draw.
    EXPECT_THROW(GameEngine(nullptr), platform::IllegalOperationError);
}

TEST(GameEngineState, RemoveAllGoesFromTheLastKindAndTheLastRecord) {
    Play play(levelXml(6, 6,
                       R"(<settings id="0" gridX="0" gridY="0" lifes="2"/><settings id="4" gridX="1" gridY="0"/>)"
                       R"(<settings id="0" gridX="2" gridY="0" lifes="2"/>)"));
    // The flying shot puts the engine in a move before the log is attached. The log therefore
    // shows the flag's fall but not its rise.
    play.engine._createEntity(std::make_shared<FishShotVO>(4, 5, 0));
    test::EventLog log(play.engine);
    play.engine._removeAllEntities();
    // Kinds go 4, 3, 0, and within kind 0 the later record at 2,0 goes before 0,0. The flag falls
    // before the shot's own gone event, so a listener to that event already finds the move ended.
    EXPECT_EQ(log.take({"gone", "calc"}), (Events{"gone:4@1,0", "calc:0", "gone:3@5,0>4", "gone:0@2,0", "gone:0@0,0"}));
    EXPECT_EQ(play.total(), 0u);
}

TEST(GameEngineState, DefaultEntities) {
    Play fish(levelXml(6, 6, R"(<settings id="0" gridX="0" gridY="0" lifes="2"/><settings id="1" gridX="3" gridY="3" lifes="2" freeze="1"/>)"));
    EXPECT_TRUE(fish.engine._isDefaultEntities());
    EXPECT_TRUE(fish.engine._isDefaultEntities(true));
    // Ice is compared only when asked (the solution hint's restart test).
    dynamic_cast<FishLifesVO&>(*fish.at(3, 3, 1))._freeze = false;
    EXPECT_TRUE(fish.engine._isDefaultEntities());
    EXPECT_FALSE(fish.engine._isDefaultEntities(true));
    fish.tap(0, 0, 0);
    EXPECT_FALSE(fish.engine._isDefaultEntities());

    Play rock(levelXml(6, 6, R"(<settings id="0" gridX="0" gridY="0" lifes="2"/><settings id="4" gridX="2" gridY="2"/>)"));
    // A kind 4 piece makes the answer false from the start, though nothing has been tapped or
    // changed.
    EXPECT_FALSE(rock.engine._isDefaultEntities());
}

TEST(GameEngineState, ManagersById) {
    GameEngine engine([] { return 0.0; });
    for (std::int32_t id = 0; id <= 11; ++id) EXPECT_NE(engine._getManagerEntity(id), nullptr) << id;
    // Ids 0 to 11 are filled by the engine itself. Id 16 stays null until a super weapon is set
    // there, as happens below.
    for (std::int32_t id : {-1, 12, 13, 14, 15, 16, 17, 18}) EXPECT_EQ(engine._getManagerEntity(id), nullptr) << id;
    EXPECT_EQ(engine._getManagerSuperWeapon(0), nullptr);

    auto owned = std::make_unique<SuperWeaponManager>(engine);
    // Kept before the move, because the engine takes ownership and leaves the unique_ptr null.
    SuperWeaponManager* weapon = owned.get();
    engine._setManagerSuperWeapon(16, std::move(owned));
    EXPECT_EQ(engine._getManagerSuperWeapon(16), weapon);
    EXPECT_EQ(engine._getManagerEntity(16), weapon);
    // The engine hears its move requests.
    weapon->SIGNAL_CHANGE_CALCULATING_STATUS.dispatch(true);
    EXPECT_TRUE(engine._isCalculating());
    weapon->SIGNAL_CHANGE_CALCULATING_STATUS.dispatch(false);
    EXPECT_FALSE(engine._isCalculating());

    // A slot is filled once: 16 is already taken here, and 3 in the next check belongs to the
    // engine's own managers.
    EXPECT_THROW(engine._setManagerSuperWeapon(16, std::make_unique<SuperWeaponManager>(engine)),
                 platform::IllegalOperationError);
    EXPECT_THROW(engine._setManagerSuperWeapon(3, std::make_unique<SuperWeaponManager>(engine)),
                 platform::IllegalOperationError);
}

TEST(GameEngineQueries, RandomEmptyPosition) {
    Play full(levelXml(2, 1, R"(<settings id="4" gridX="0"/><settings id="4" gridX="1"/>)"));
    EXPECT_FALSE(full.engine._getRandomEmptyPosition());

    double next = 0;
    Play one(levelXml(2, 2, R"(<settings id="4" gridX="0" gridY="0"/><settings id="4" gridX="1" gridY="0"/><settings id="4" gridX="1" gridY="1"/>)"),
             [&next] { return next; });
    // With one free cell, every draw from 0 up to just under 1 must give that cell. The top value
    // guards against an index past the end.
    for (double value : {0.0, 0.4, 0.999999}) {
        next = value;
        EXPECT_EQ(one.engine._getRandomEmptyPosition(), (GameEngine::GridPoint{0, 1}));
    }

    // Free cells column by column from the left, each from the top.
    Play two(levelXml(2, 2, R"(<settings id="4" gridX="0" gridY="0"/><settings id="4" gridX="1" gridY="1"/>)"),
             [&next] { return next; });
    // The draw is scaled by the number of free cells and rounded down. With two free, 0.49 gives
    // 0.98 and so index 0, while 0.5 gives exactly 1 and so index 1.
    next = 0.49;
    EXPECT_EQ(two.engine._getRandomEmptyPosition(), (GameEngine::GridPoint{0, 1}));
    next = 0.5;
    EXPECT_EQ(two.engine._getRandomEmptyPosition(), (GameEngine::GridPoint{1, 0}));
}

TEST(GameEngineQueries, CostGridOfOneFish) {
    Play play(levelXml(6, 6, R"(<settings id="0" gridX="2" gridY="3" lifes="2"/><settings id="4" gridX="5" gridY="5"/>)"));
    const auto& grid = play.engine._getOnlyLifesColisionGrid({0});
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            const bool own = x == 2 && y == 3;
            EXPECT_EQ(grid[x][y]._empty, !own) << x << "," << y;
            // By default a fish costs 1 along its whole row and column, its own cell included. The
            // kind 4 piece at 5,5 was not asked for, so it adds no cost and its cell even reads as
            // empty.
            EXPECT_EQ(grid[x][y]._cost, x == 2 || y == 3 ? 1 : 0) << x << "," << y;
        }
    // Diagonal cells count as neighbours, so a corner has 3.
    EXPECT_EQ(grid[0][0]._neighborsCount, 3);

    // Own tables: 2 lives cost 5 on the fish's cell only; corners add 7.
    const std::vector<GameEngine::CostByLifes> lifes = {{2, 3, true}, {2, 5, false}};
    const std::vector<GameEngine::CostByNeighbors> corners = {{3, 7}};
    // Both life rows name 2 lives, yet only the later one shows: the fish's cell costs 5, and the
    // first row's 3 appears neither there nor at 2,0 in the same column. The corner table matches
    // cells by neighbour count, so 0,0 with its 3 neighbours gets 7 although the fish does not
    // reach it.
    const auto& own = play.engine._getOnlyLifesColisionGrid({0}, true, &lifes, &corners);
    EXPECT_EQ(own[2][3]._cost, 5);
    EXPECT_EQ(own[2][0]._cost, 0);
    EXPECT_EQ(own[0][0]._cost, 7);
    EXPECT_TRUE(own[0][0]._empty);

    // A frozen fish is skipped unless asked for.
    dynamic_cast<FishLifesVO&>(*play.at(2, 3, 0))._freeze = true;
    EXPECT_EQ(play.engine._getOnlyLifesColisionGrid({0})[2][3]._cost, 0);
    EXPECT_EQ(play.engine._getOnlyLifesColisionGrid({0}, false)[2][3]._cost, 1);
}

TEST(GameEngineQueries, PickingCellsByCost) {
    GameEngine engine([] { return 0.0; });
    GameEngine::CostGrid grid(3, std::vector<GridCost>(2));
    grid[2][0]._cost = 2;
    grid[0][1]._cost = 2;
    grid[1][1]._cost = 1;
    grid[1][0]._cost = 2;
    grid[1][0]._empty = false;
    const std::vector<std::int32_t> costs = {3, 2, 1};
    // Never a mixture: the first listed cost that occurs, cells row by row.
    EXPECT_EQ(engine._getCollisionPositionByCollisionGrid(grid, &costs, true, 1),
              (std::vector<GameEngine::GridPoint>{{2, 0}, {0, 1}}));
    // The last argument counts the costs that were found, not the cells. Cost 3 occurs nowhere and
    // uses up nothing, so 2 and then 1 are taken, with the cells of cost 2 listed first. The cell
    // 1,0 also costs 2 but is left out because it is not empty.
    EXPECT_EQ(engine._getCollisionPositionByCollisionGrid(grid, &costs, true, 2),
              (std::vector<GameEngine::GridPoint>{{2, 0}, {0, 1}, {1, 1}}));
    // With false the choice turns to occupied cells, and without a list no cost has to match,
    // which leaves 1,0 alone.
    EXPECT_EQ(engine._getCollisionPositionByCollisionGrid(grid, nullptr, false),
              (std::vector<GameEngine::GridPoint>{{1, 0}}));
    const std::vector<std::int32_t> none = {9};
    EXPECT_TRUE(engine._getCollisionPositionByCollisionGrid(grid, &none).empty());
}

TEST(GameEngineQueries, LifesFishByLives) {
    Play play(levelXml(6, 6,
                       R"(<settings id="0" gridX="0" gridY="0" lifes="2"/><settings id="0" gridX="1" gridY="0" lifes="3"/>)"
                       R"(<settings id="0" gridX="2" gridY="0" lifes="1" freeze="true"/><settings id="0" gridX="3" gridY="0" lifes="1"/>)"
                       R"(<settings id="4" gridX="4" gridY="0"/>)"));
    const std::vector<std::int32_t> lives = {1, 2};
    auto names = [](const std::vector<SettingsPtr>& list) {
        Events out;
        for (const auto& r : list) out.push_back(test::name(*r));
        return out;
    };
    // The lives list only filters. The result keeps the order of the pieces, so the 2-life fish at
    // 0,0 comes before the 1-life fish at 3,0 although 1 is listed first.
    EXPECT_EQ(names(play.engine._getOnlyLifesEntityByCongig({0}, &lives)), (Events{"0@0,0", "0@3,0"}));
    EXPECT_EQ(names(play.engine._getOnlyLifesEntityByCongig({0}, &lives, false)), (Events{"0@0,0", "0@2,0", "0@3,0"}));
    // Without a lives list every count passes, so the 3-life fish joins in. The frozen fish is
    // still skipped by default, and kind 4 adds nothing even when named.
    EXPECT_EQ(names(play.engine._getOnlyLifesEntityByCongig({4, 0}, nullptr)), (Events{"0@0,0", "0@1,0", "0@3,0"}));
    // One listed kind on the grid is enough: 9 is absent but 4 is present. In the next check
    // neither 9 nor 3 is.
    EXPECT_TRUE(play.engine._isEntityInEngineVector({9, 4}));
    EXPECT_FALSE(play.engine._isEntityInEngineVector({9, 3}));
}

}  // namespace
}  // namespace morvi::engine
