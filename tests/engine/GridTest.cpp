/*
 * Exercises the grid in two layers: the graph that links a cell to its neighbours, and the store
 * that keeps a record on two lists at once, one for its cell and one for its kind. The store tests
 * push, move, remove and clone shared records, then compare both lists. A record carries its own
 * coordinates and the store goes by them, so it matters whether the record or the store is changed
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/structures/DataStructures.h"
#include "engine/core/structures/TileGraph.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishRockVO.h"
#include "engine/core/vo/FishShotVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {
namespace {

// List order is kept, so comparing the result checks order as well as content.
std::vector<std::string> names(const std::vector<SettingsPtr>& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(test::name(*r));
    return out;
}

TEST(TileGraphTest, NeighbourCounts) {
    struct Case {
        int w, h, x, y, count;
    };
    // On the 6x6 grid a corner has 3 neighbours, an edge cell 5 and an inner cell 8. Thin grids
    // fall lower: in 1x4 the end cell 0,0 has 1 and cell 0,2 has 2.
    for (const Case& c : std::vector<Case>{{6, 6, 0, 0, 3}, {6, 6, 5, 5, 3}, {6, 6, 0, 3, 5}, {6, 6, 3, 0, 5},
                                           {6, 6, 2, 3, 8}, {1, 1, 0, 0, 0}, {1, 4, 0, 0, 1}, {1, 4, 0, 2, 2},
                                           {2, 2, 1, 0, 3}}) {
        TileGraph graph;
        graph._initGraph(c.w, c.h);
        EXPECT_EQ(graph._getGraph()[c.x][c.y]._neighborsCount, c.count) << c.w << "x" << c.h << " " << c.x << "," << c.y;
    }
}

TEST(TileGraphTest, NeighboursByDirectionCode) {
    TileGraph graph;
    graph._initGraph(6, 4);
    const TileNode& cell = graph._getGraph()[2][1];
    // Row d holds the x and y step of direction code d: code 0 lowers y, code 2 raises x, and the
    // odd codes are diagonals.
    const int step[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (int d = 0; d < 8; ++d) {
        const TileNode* n = cell._getNeibor(d);
        ASSERT_NE(n, nullptr) << d;
        EXPECT_EQ(n->_x, 2 + step[d][0]);
        EXPECT_EQ(n->_y, 1 + step[d][1]);
    }
    EXPECT_EQ(graph._getGraph()[5][2]._getNeibor(TileNode::_MOVE_E), nullptr);
    EXPECT_EQ(cell._getNeibor(TileNode::_MOVE_STAY), nullptr);
    EXPECT_EQ(cell._getNeibor(8), nullptr);
    // Walking one way from any cell ends within max(width, height) - 1 steps.
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y)
            for (int d = 0; d < 8; ++d) {
                int steps = 0;
                // A link leading back into its own line would keep this loop from ending.
                for (const TileNode* n = graph._getGraph()[x][y]._getNeibor(d); n; n = n->_getNeibor(d)) ++steps;
                EXPECT_LE(steps, 5);
            }
    TileGraph none;
    // A negative side gives an empty graph and no exception.
    none._initGraph(-3, 4);
    EXPECT_TRUE(none._getGraph().empty());
}

TEST(DataStructuresTest, PushRemoveAndMove) {
    DataStructures state;
    state._init(6, 6);
    const SettingsPtr a = std::make_shared<FishCrossVO>(1, 2, 2);
    const SettingsPtr b = std::make_shared<FishRockVO>(2, 2);
    const SettingsPtr shot = std::make_shared<FishShotVO>(2, 2, 2);
    state._push(a);
    state._push(shot);
    state._push(b);
    EXPECT_EQ(names(state._getGraph()[2][2]._entities), (std::vector<std::string>{"0@2,2", "3@2,2>2", "4@2,2"}));

    // Never pushed: nothing changes.
    state._remove(std::make_shared<FishCrossVO>(1, 2, 2));
    // The record passed in equals a in kind and cell but is another object, so removal goes by
    // identity.
    EXPECT_EQ(state._getGraph()[2][2]._entities.size(), 3u);
    EXPECT_EQ(state._getEntitiesByType(0).size(), 1u);

    // Moving keeps the kind list as it is.
    const SettingsPtr second = std::make_shared<FishShotVO>(4, 0, 0);
    state._push(second);
    // The store is told of the move while the shot still reads 2,2; the shot's own column is set
    // only afterwards.
    state._changePostion(shot, 3, 2);
    shot->_xGrid = 3;
    EXPECT_EQ(state._getEntitiesByType(3)[0], shot);
    EXPECT_EQ(names(state._getGraph()[3][2]._entities), (std::vector<std::string>{"3@3,2>2"}));
    EXPECT_EQ(names(state._getGraph()[2][2]._entities), (std::vector<std::string>{"0@2,2", "4@2,2"}));
    EXPECT_TRUE(state._contains(*shot));

    // Coordinates changed behind the grid's back: the record stays on its old cell's list.
    a->_xGrid = 4;
    state._remove(a);
    // The kind list drops the record although its cell could not be matched, and _contains then
    // denies it while 2,2 still lists it.
    EXPECT_TRUE(state._getEntitiesByType(0).empty());
    EXPECT_EQ(names(state._getGraph()[2][2]._entities), (std::vector<std::string>{"0@4,2", "4@2,2"}));
    EXPECT_FALSE(state._contains(*a));

    // Columns run from 0 to 5, so 6 is the first one outside.
    EXPECT_THROW(state._push(std::make_shared<FishRockVO>(6, 0)), platform::IllegalOperationError);
    EXPECT_THROW(state._changePostion(shot, 0, -1), platform::IllegalOperationError);
}

TEST(DataStructuresTest, CloneFillsCellsKindByKind) {
    DataStructures state;
    state._init(3, 3);
    // The shot comes first on the cell; the copy lists the fish first.
    state._push(std::make_shared<FishShotVO>(4, 1, 1));
    state._push(std::make_shared<FishCrossVO>(2, 1, 1));
    state._push(std::make_shared<FishCrossVO>(3, 0, 0));
    const auto copy = state._clone();
    EXPECT_EQ(names(copy->_getGraph()[1][1]._entities), (std::vector<std::string>{"0@1,1", "3@1,1>4"}));
    // Within one kind the push order survives cloning: 1,1 was pushed before 0,0.
    EXPECT_EQ(names(copy->_getEntitiesByType(0)), (std::vector<std::string>{"0@1,1", "0@0,0"}));
    EXPECT_EQ(copy->_widht, 3);
    // New records: the copy shares nothing.
    EXPECT_NE(copy->_getEntitiesByType(0)[0], state._getEntitiesByType(0)[0]);
    copy->_remove(copy->_getEntitiesByType(3)[0]);
    EXPECT_EQ(state._getEntitiesByType(3).size(), 1u);
    EXPECT_EQ(state._getGraph()[1][1]._entities.size(), 2u);
}

}  // namespace
}  // namespace morvi::engine
