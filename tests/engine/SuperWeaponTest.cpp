// The transform and implosion super weapons and the bosses' life change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/managers/BossTransformMediator.h"
#include "engine/core/managers/SuperWeaponImplosion.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/managers/SuperWeaponTransformDefault.h"
#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/GameSuperWeaponLogic.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "platform/data/IllegalOperationError.h"
#include "support/Joined.h"

namespace morvi::engine {
namespace {

using Events = std::vector<std::string>;
using test::levelXml;
using test::name;

std::int32_t lifes(const SettingsPtr& record) { return dynamic_cast<const FishLifesVO&>(*record)._lifes; }

std::string fish(int x, int y, int lifes, int kind = 0, bool iced = false) {
    return "<settings id=\"" + std::to_string(kind) + "\" gridX=\"" + std::to_string(x) + "\" gridY=\"" +
           std::to_string(y) + "\" lifes=\"" + std::to_string(lifes) + "\" freeze=\"" + (iced ? "1" : "0") + "\"/>";
}

// A level with the three managers in place and a log of their signals.
class Weapons {
public:
    explicit Weapons(const std::string& xml) : play(xml), log(play.engine) {
        SuperWeaponManagers::_installIn(play.engine);
        transform = static_cast<SuperWeaponTransformDefault*>(play.engine._getManagerSuperWeapon(15));
        implosion = static_cast<SuperWeaponImplosion*>(play.engine._getManagerSuperWeapon(16));
        boss = static_cast<BossTransformMediator*>(play.engine._getManagerSuperWeapon(17));
        for (SuperWeaponManager* manager : {static_cast<SuperWeaponManager*>(transform),
                                            static_cast<SuperWeaponManager*>(implosion),
                                            static_cast<SuperWeaponManager*>(boss)}) {
            manager->SIGNAL_CREATE_SUPERWEAPON.add([this](std::int32_t x, std::int32_t y) {
                add("weapon:" + std::to_string(x) + "," + std::to_string(y));
            });
            manager->SIGNAL_ENTITY_CHANGED_STATUS.add([this](const SettingsPtr& r) {
                add("change:" + name(*r) + "=" + std::to_string(lifes(r)));
            });
            manager->SIGNAL_ENTITY_DESTROY_IN_ENGINE.add([this](const SettingsPtr& r, bool combo, bool burst) {
                add("destroy:" + name(*r) + (combo ? ":combo" : "") + (burst ? ":burst" : ""));
            });
        }
        auto chain = [this](std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty) {
            add("chain:" + std::to_string(fx) + "," + std::to_string(fy) + ">" + std::to_string(tx) + "," +
                std::to_string(ty));
        };
        transform->SIGNAL_ANIMATE_CHAIN.add(chain);
        boss->SIGNAL_ANIMATE_CHAIN.add(chain);
        boss->SIGNAL_TRANSFORM_COMPLETED.add([this] { add("completed"); });
        implosion->SIGNAL_ANIMATION_CREATE_IMPLOSION.add(
            [this](std::int32_t x, std::int32_t y, const std::vector<SettingsPtr>& absorbed) {
                std::string text = "implode:" + std::to_string(x) + "," + std::to_string(y);
                for (const SettingsPtr& r : absorbed) text += testsupport::joined(" ", name(*r));
                add(text);
            });
    }

    // The frames (1 = the first update after now) at which the manager's events came.
    std::vector<int> stepFrames(int frames, std::string_view prefix) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            play.engine._update();
            for (const std::string& event : take())
                if (event.starts_with(prefix)) at.push_back(frame);
        }
        return at;
    }
    Events take(std::vector<std::string_view> prefixes = {}) {
        Events picked;
        for (const std::string& event : m_events) {
            bool keep = prefixes.empty();
            for (std::string_view prefix : prefixes) keep = keep || event.starts_with(prefix);
            if (keep) picked.push_back(event);
        }
        m_events.clear();
        log.take();
        return picked;
    }
    // The engine's own events since the last call, picked by prefix.
    Events engineEvents(std::vector<std::string_view> prefixes) { return log.take(std::move(prefixes)); }

    test::Play play;
    test::EventLog log;
    SuperWeaponTransformDefault* transform = nullptr;
    SuperWeaponImplosion* implosion = nullptr;
    BossTransformMediator* boss = nullptr;

private:
    void add(std::string event) { m_events.push_back(std::move(event)); }
    Events m_events;
};

class SuperWeaponTest : public ::testing::Test {
protected:
    test::ShotSpeed m_speed{12};
};

TEST_F(SuperWeaponTest, TransformQueuesTheFishOfOneKindAndLivesAndStepsEverySixFrames) {
    // Six 2-life fish and three 1-life fish, no two in one row or column.
    Weapons w(levelXml(10, 10,
                       fish(0, 0, 2) + fish(1, 3, 2) + fish(2, 6, 2) + fish(3, 9, 2) + fish(4, 2, 2) + fish(5, 5, 2) +
                           fish(6, 8, 1) + fish(7, 1, 1) + fish(8, 4, 1)));
    w.transform->_createActionOnGrid(0, 0);
    EXPECT_EQ(w.engineEvents({"calc"}), (Events{"calc:1", "calc:0"}));  // the set-up alone holds the move
    EXPECT_EQ(w.take(), (Events{"weapon:0,0"}));
    EXPECT_EQ(w.stepFrames(40, "change"), (std::vector<int>{1, 7, 13, 19, 25, 31}));
    for (auto [x, y] : {std::pair{0, 0}, {1, 3}, {2, 6}, {3, 9}, {4, 2}, {5, 5}}) EXPECT_EQ(lifes(w.play.at(x, y, 0)), 1);
    for (auto [x, y] : {std::pair{6, 8}, {7, 1}, {8, 4}}) EXPECT_EQ(lifes(w.play.at(x, y, 0)), 1);
    EXPECT_TRUE(w.transform->_isIdle());
}

TEST_F(SuperWeaponTest, TransformOnOneLifeFishBurstsSevenIntoStraightShots) {
    // Ten 1-life fish, no two in one row or column; the transform takes seven.
    std::string pieces;
    for (int i = 0; i < 10; ++i) pieces += fish(i, (3 * i) % 10, 1);
    Weapons w(levelXml(10, 10, pieces));
    w.transform->_createActionOnGrid(0, 0);
    w.take();
    EXPECT_EQ(w.stepFrames(60, "destroy"), (std::vector<int>{1, 6, 11, 16, 21, 26, 31}));
    EXPECT_EQ(w.play.count(0), 3u);

    // Whatever the kind, four straight shots: up, left, down, right.
    Weapons mine(levelXml(6, 6, fish(2, 2, 1, 1)));
    mine.transform->_createActionOnGrid(2, 2);
    mine.play.engine._update();
    EXPECT_EQ(mine.engineEvents({"create"}), (Events{"create:3@2,2>0", "create:3@2,2>6", "create:3@2,2>4", "create:3@2,2>2"}));
    EXPECT_EQ(mine.take({"destroy"}), (Events{"destroy:1@2,2:combo:burst"}));
}

TEST_F(SuperWeaponTest, ChainTiesGoToTheLaterFishAndStepTiesToTheEarlierInTheQueue) {
    // Four 3-life fish: from (0,0), (2,0) and (0,2) are equally near.
    const std::string pieces = fish(0, 0, 3) + fish(2, 0, 3) + fish(0, 2, 3) + fish(4, 4, 3);
    // The chain from (0,0): itself, (0,2) (the later of the tie), (2,0), (4,4);
    // the queue: the fish dropped on, then the chain from its far end back.
    Weapons queue(levelXml(6, 6, pieces));
    queue.boss->_createChangeLifes(0, 0, 10, 1);
    EXPECT_EQ(queue.boss->indexOf(queue.play.at(0, 0, 0)), 0);
    EXPECT_EQ(queue.boss->indexOf(queue.play.at(4, 4, 0)), 1);
    EXPECT_EQ(queue.boss->indexOf(queue.play.at(2, 0, 0)), 2);
    EXPECT_EQ(queue.boss->indexOf(queue.play.at(0, 2, 0)), 3);

    // The transform builds the same queue. After (0,0), (2,0) and (0,2) are
    // equally near the last step and the earlier in the queue, (2,0), goes first.
    Weapons w(levelXml(6, 6, pieces));
    w.transform->_createActionOnGrid(0, 0);
    w.take();
    Events chain;
    for (int frame = 0; frame < 30; ++frame) {
        w.play.engine._update();
        for (const std::string& e : w.take({"chain"})) chain.push_back(e);
    }
    EXPECT_EQ(chain, (Events{"chain:0,0>2,0", "chain:2,0>0,2", "chain:0,2>4,4"}));
}

TEST_F(SuperWeaponTest, TransformMeltsIceAndIgnoresCellsWithoutFish) {
    Weapons w(levelXml(6, 6, fish(1, 1, 2, 0, true) + R"(<settings id="4" gridX="3" gridY="3"/>)"));
    w.transform->_createActionOnGrid(1, 1);
    w.take();
    w.play.engine._update();
    EXPECT_EQ(w.take(), (Events{"change:0@1,1=2"}));
    EXPECT_FALSE(dynamic_cast<FishLifesVO&>(*w.play.at(1, 1, 0))._freeze);

    for (auto [x, y] : {std::pair{3, 3}, {5, 5}}) {
        w.transform->_createActionOnGrid(x, y);
        EXPECT_EQ(w.engineEvents({"calc"}), (Events{"calc:1", "calc:0"}));
        EXPECT_EQ(w.take(), (Events{"weapon:" + std::to_string(x) + "," + std::to_string(y)}));
        EXPECT_TRUE(w.stepFrames(20, "").empty());
    }
}

TEST_F(SuperWeaponTest, TransformPassesOverFishThatLeftTheGrid) {
    // The far fish is tapped away while the chain runs (the steps do not hold the move).
    Weapons w(levelXml(6, 6, fish(0, 0, 1) + fish(3, 1, 1) + fish(5, 4, 1)));
    w.transform->_createActionOnGrid(0, 0);
    w.take();
    w.play.engine._update();  // step 1: (0,0) bursts
    EXPECT_EQ(w.take({"destroy"}), (Events{"destroy:0@0,0:combo:burst"}));
    // Its shots fly along row 0 and column 0; the move they hold refuses taps,
    // so take the fish off as a bomb would.
    const SettingsPtr gone = w.play.at(3, 1, 0);
    w.play.engine._removeEntity(gone);
    Events steps;
    for (int frame = 0; frame < 30; ++frame) {
        w.play.engine._update();
        for (const std::string& e : w.take({"destroy", "chain"})) steps.push_back(e);
    }
    // The queue was (0,0), (5,4), (3,1): (3,1) is nearer to (0,0) but gone.
    EXPECT_EQ(steps, (Events{"chain:0,0>5,4", "destroy:0@5,4:combo:burst"}));
    EXPECT_TRUE(w.transform->_isIdle());
}

TEST_F(SuperWeaponTest, CleanForgetsTheChain) {
    Weapons w(levelXml(6, 6, fish(0, 0, 3) + fish(2, 2, 3) + fish(4, 4, 3)));
    w.transform->_createActionOnGrid(0, 0);
    w.play.engine._update();  // first step on (0,0)
    w.play.engine._cleanManagers();
    EXPECT_TRUE(w.transform->_isIdle());
    w.take();
    w.transform->_createActionOnGrid(4, 4);
    w.play.engine._update();
    EXPECT_EQ(w.take({"change", "chain"}), (Events{"change:0@4,4=2"}));  // no chain link from a forgotten step
}

TEST_F(SuperWeaponTest, ImplosionSwallowsTheCrossFishAroundTheCell) {
    Weapons w(levelXml(6, 6,
                       fish(2, 2, 3) + fish(1, 1, 1, 0, true) + fish(3, 2, 2) + fish(2, 3, 4) +
                           fish(1, 2, 1, 1) + R"(<settings id="4" gridX="3" gridY="3"/>)" + fish(4, 4, 1)));
    ScoreCalculator score(w.play.engine);
    std::vector<std::int32_t> previews;
    score.SIGNAL_PREVIEW_SCORE_FROM_COMBO.add([&](double, std::int32_t length) { previews.push_back(length); });
    w.implosion->_createActionOnGrid(2, 2);
    EXPECT_EQ(w.engineEvents({"calc"}), (Events{"calc:1", "calc:0"}));
    // The cell, then north and clockwise: (3,2) east, (2,3) south, (1,1) north-west.
    EXPECT_EQ(w.take(), (Events{"implode:2,2 0@2,2 0@3,2 0@2,3 0@1,1", "destroy:0@1,1:combo", "destroy:0@2,3:combo",
                                "destroy:0@3,2:combo", "destroy:0@2,2:combo", "weapon:2,2"}));
    const SettingsPtr big = w.play.at(2, 2, 9);
    ASSERT_TRUE(big);
    EXPECT_EQ(dynamic_cast<FishBigImplosionVO&>(*big)._strong, 4);
    EXPECT_TRUE(w.play.at(1, 2, 1));  // the mine stays
    EXPECT_TRUE(w.play.at(3, 3, 4));  // the rock stays
    EXPECT_TRUE(w.play.at(4, 4, 0));  // outside the block
    EXPECT_EQ(previews, (std::vector<std::int32_t>{1, 2, 3, 4}));

    // A corner visits four cells; a block without cross fish makes a big fish of strength 0.
    Weapons corner(levelXml(6, 6, fish(1, 1, 1) + fish(2, 0, 1) + fish(0, 0, 1, 1)));
    corner.implosion->_createActionOnGrid(0, 0);
    EXPECT_EQ(corner.take({"implode"}), (Events{"implode:0,0 0@1,1"}));
    corner.implosion->_createActionOnGrid(5, 5);
    EXPECT_EQ(dynamic_cast<FishBigImplosionVO&>(*corner.play.at(5, 5, 9))._strong, 0);
}

TEST_F(SuperWeaponTest, BossTransformAddsLivesAlongItsChain) {
    Weapons w(levelXml(6, 6, fish(0, 0, 2) + fish(2, 0, 2) + fish(4, 0, 2) + fish(5, 5, 2) + fish(3, 3, 4)));
    w.boss->_createChangeLifes(0, 0, 3, 1, true, false);
    EXPECT_EQ(w.take({"weapon"}), (Events{"weapon:0,0"}));
    std::vector<int> completed;
    for (int frame = 1; frame <= 20; ++frame) {
        w.play.engine._update();
        for (const std::string& e : w.take({"change", "completed"})) {
            if (e == "completed") completed.push_back(frame);
            else if (e.starts_with("change")) completed.push_back(-frame);
        }
    }
    EXPECT_EQ(completed, (std::vector<int>{-1, -7, -13, 13}));
    for (auto [x, y] : {std::pair{0, 0}, {2, 0}, {4, 0}}) EXPECT_EQ(lifes(w.play.at(x, y, 0)), 3);
    EXPECT_EQ(lifes(w.play.at(5, 5, 0)), 2);

    // A fish at 4 stays at 4, and the change is still signalled.
    w.boss->_createChangeLifes(3, 3, 1, 1, true, false);
    w.play.engine._update();
    EXPECT_EQ(w.take({"change", "completed"}), (Events{"change:0@3,3=4", "completed"}));
}

TEST_F(SuperWeaponTest, BossTransformSetAndWrap) {
    const struct {
        std::int32_t lifes;
        std::int32_t change;
        bool relative;
        bool circle;
        std::int32_t result;
    } rows[] = {{4, 1, true, true, 1}, {1, -1, true, true, 4}, {2, 6, false, false, 4}, {3, 2, false, false, 2},
                {2, 1, true, false, 3}, {4, 1, true, false, 4}};
    for (const auto& row : rows) {
        Weapons w(levelXml(6, 6, fish(1, 1, row.lifes)));
        w.boss->_createChangeLifes(1, 1, 1, row.change, row.relative, row.circle);
        w.play.engine._update();
        EXPECT_EQ(lifes(w.play.at(1, 1, 0)), row.result) << row.lifes << " " << row.change;
    }
    // Without wrap a fall to 0 bursts the fish; the boss transform is not counted into combos.
    Weapons w(levelXml(6, 6, fish(1, 1, 1)));
    ScoreCalculator score(w.play.engine);
    bool counted = false;
    score.SIGNAL_START_COMBO.add([&] { counted = true; });
    w.boss->_createChangeLifes(1, 1, 1, -1, true, false);
    w.play.engine._update();
    EXPECT_EQ(w.take({"destroy"}), (Events{"destroy:0@1,1:combo:burst"}));
    EXPECT_EQ(w.play.count(3), 4u);
    EXPECT_FALSE(counted);
}

TEST_F(SuperWeaponTest, BossTransformWithNothingToChangeCompletesAtOnce) {
    Weapons w(levelXml(6, 6, R"(<settings id="4" gridX="1" gridY="1"/>)"));
    w.boss->_createChangeLifes(1, 1, 2, 1, true, false);
    EXPECT_EQ(w.take(), (Events{"weapon:1,1", "completed"}));
    EXPECT_TRUE(w.stepFrames(20, "").empty());

    // Fish that left the grid before their step are passed over, and the
    // chain still completes when the last of them is dropped.
    Weapons gone(levelXml(6, 6, fish(0, 0, 2) + fish(3, 3, 2)));
    gone.boss->_createChangeLifes(0, 0, 2, 1, true, false);
    gone.take();
    gone.play.engine._removeEntity(gone.play.at(0, 0, 0));
    gone.play.engine._removeEntity(gone.play.at(3, 3, 0));
    gone.play.engine._update();
    EXPECT_EQ(gone.take({"change", "chain", "completed"}), (Events{"completed"}));
    EXPECT_TRUE(gone.boss->_isIdle());
}

TEST_F(SuperWeaponTest, EntriesAndRouting) {
    Weapons w(levelXml(6, 6, fish(1, 1, 2)));
    try {
        w.boss->_createActionOnGrid(1, 1);
        ADD_FAILURE() << "the boss transform ran without _createChangeLifes";
    } catch (const platform::IllegalOperationError& error) {
        EXPECT_STREQ(error.what(), "pouzivat metodu _createChangeLifes");
    }
    EXPECT_EQ(w.boss->indexOf(w.play.at(1, 1, 0)), -1);

    GameSuperWeaponLogic logic(w.play.engine);
    logic._createSuperWeapon(1, 1, 16);
    EXPECT_TRUE(w.play.at(1, 1, 9));
    EXPECT_THROW(logic._createSuperWeapon(1, 1, 3), platform::IllegalOperationError);
    EXPECT_THROW(logic._createSuperWeapon(1, 1, 17), platform::IllegalOperationError);
}

}  // namespace
}  // namespace morvi::engine
