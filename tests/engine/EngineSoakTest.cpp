// Random valid levels and random taps, with big fish and time bombs thrown
// in: the engine never raises, its grid lists stay consistent, and every
// move ends with no shot left and the count back at 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/EngineHarness.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishRelease4TimeBombVO.h"

namespace morvi::engine {
namespace {

// Builds level XML of 1 to 7 cells a side with at most one piece on a cell. Each piece carries the
// full set of attributes whatever its kind, so the level reader also meets settings that a kind
// may have no use for.
std::string randomLevel(std::mt19937& random) {
    const int width = std::uniform_int_distribution<int>(1, 7)(random);
    const int height = std::uniform_int_distribution<int>(1, 7)(random);
    // Kind 0 holds four of the twelve slots, so about one piece in three is of that kind. Kind 3,
    // the shot, is left out because shots belong to a move in progress.
    const int kinds[] = {0, 0, 0, 0, 1, 2, 4, 5, 6, 7, 8, 11};
    std::string pieces;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // About a third of the cells stay empty. On a 1x1 level that can leave no piece at
            // all, which is why the test checks for an empty list before it taps.
            if (random() % 3 == 0) continue;
            const int kind = kinds[random() % std::size(kinds)];
            pieces += "<settings id=\"" + std::to_string(kind) + "\" gridX=\"" + std::to_string(x) + "\" gridY=\"" +
                      std::to_string(y) + "\" lifes=\"" + std::to_string(static_cast<int>(random() % 4)) +
                      "\" freeze=\"" + (random() % 5 == 0 ? "true" : "false") + "\" move=\"" +
                      std::to_string(static_cast<int>(random() % 8)) + "\" createLifes=\"" +
                      std::to_string(static_cast<int>(random() % 3)) + "\"/>";
        }
    return test::levelXml(width, height, pieces);
}

// Compares the engine's two views of the same records, by cell and by kind. A failed ASSERT leaves
// only this helper, so the calling test runs on with the failure recorded.
void expectConsistent(const GameEngine& engine) {
    const DataStructures& state = *engine._getDataStructure();
    std::size_t onCells = 0;
    for (const auto& column : state._getGraph())
        for (const TileNode& cell : column) {
            onCells += cell._entities.size();
            for (const auto& record : cell._entities) {
                ASSERT_EQ(record->_xGrid, cell._x);
                ASSERT_EQ(record->_yGrid, cell._y);
                const auto& kind = state._getEntitiesByType(record->_id);
                ASSERT_NE(std::find(kind.begin(), kind.end(), record), kind.end());
            }
        }
    std::size_t inKinds = 0;
    for (const auto& list : state._getAllEntities()) inKinds += list.size();
    // Each record on a cell was found in its kind list above, so equal totals expose the opposite
    // slip: with 5 records on cells and 6 in the kind lists, one was taken off its cell but not
    // out of its list.
    ASSERT_EQ(onCells, inKinds);
    ASSERT_GE(engine._getTotalCalculating(), 0);
    ASSERT_EQ(engine._isCalculating(), engine._getTotalCalculating() != 0);
    // A shot in flight must hold the move open. Only this direction is checked; an open move
    // without shots is accepted here.
    if (!state._getEntitiesByType(3).empty()) {
        ASSERT_TRUE(engine._isCalculating());
    }
}

TEST(EngineSoakTest, RandomLevelsAndTaps) {
    test::ShotSpeed speed(10);
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::size_t totalShots = 0;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        // The engine draws from the same generator as the levels and taps. One more or one fewer
        // draw inside the engine therefore changes all the rounds that follow, even with the fixed
        // seed.
        test::Play play(randomLevel(random), [&] { return unit(random); });
        std::size_t created = 0;
        play.engine._getManagerEntity(3)->SIGNAL_ENTITY_CREATED.add([&](const SettingsPtr&) { ++created; });
        for (int tap = 0; tap < 12; ++tap) {
            const DataStructures& state = *play.engine._getDataStructure();
            // The copied pointers keep records alive after the engine drops them, so taps later in
            // this turn can land on pieces that are already gone. A piece thrown in below is not
            // in this list.
            std::vector<SettingsPtr> all;
            for (const auto& list : state._getAllEntities()) all.insert(all.end(), list.begin(), list.end());
            if (random() % 4 == 0) {
                const int x = static_cast<int>(random() % static_cast<unsigned>(state._widht));
                const int y = static_cast<int>(random() % static_cast<unsigned>(state._height));
                if (random() % 2)
                    play.engine._createEntity(std::make_shared<FishBigImplosionVO>(static_cast<int>(random() % 3), x, y));
                else
                    play.engine._createEntity(
                        std::make_shared<FishRelease4TimeBombVO>(static_cast<int>(random() % 30), x, y));
            }
            if (!all.empty()) play.engine._clickOnEntity(all[random() % all.size()]);
            // Sometimes tap again in the middle of the move: refused.
            for (int frame = 0; frame < 2000 && play.engine._isCalculating(); ++frame) {
                // The frame limit turns a move that never ends into a failed assertion instead of
                // a hang.
                play.engine._update();
                if (frame % 17 == 0) {
                    expectConsistent(play.engine);
                    if (!all.empty()) play.engine._clickOnEntity(all[random() % all.size()]);
                }
            }
            ASSERT_FALSE(play.engine._isCalculating());
            // Pending time bombs may start a new move by themselves.
            play.frames(40);
            for (int frame = 0; frame < 2000 && play.engine._isCalculating(); ++frame) play.engine._update();
            ASSERT_FALSE(play.engine._isCalculating());
            ASSERT_EQ(play.count(3), 0u);
            expectConsistent(play.engine);
        }
        totalShots += created;
        play.engine._removeAllEntities();
        play.engine._cleanManagers();
        EXPECT_EQ(play.total(), 0u);
        EXPECT_EQ(play.engine._getTotalCalculating(), 0);
    }
    // The rounds did play: thousands of shots flew.
    EXPECT_GT(totalShots, 30000u);
}

}  // namespace
}  // namespace morvi::engine
