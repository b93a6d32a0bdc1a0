/*
 * Checks the mediator from outside by loading small 6x6 levels, tapping or dispatching HUD
 * signals, letting moves settle, and comparing the grid, the logic's counters and the recorded
 * calls. The cases cover undo, level loading with and without a boss, the solution restart, HUD
 * forwarding, frame stepping, the background and level statistics. Recorded supplies the factories
 * that build the doubles and keeps plain pointers to them, so it is declared before the game that
 * uses it. Most expected numbers follow from one rule: a tap costs one from the tap count and one
 * life from the piece it hits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/GameCoreHarness.h"
#include "engine/IInGameBackground.h"
#include "engine/core/managers/BasicManager.h"
#include "engine/gameLogic/GameSuperWeaponLogic.h"

namespace morvi::engine::test {
namespace {

std::string fishXml(int kind, int x, int y, int lifes) {
    return "<settings id=\"" + std::to_string(kind) + "\" gridX=\"" + std::to_string(x) + "\" gridY=\"" +
           std::to_string(y) + "\" lifes=\"" + std::to_string(lifes) + "\" freeze=\"false\"/>";
}

// The attributes are pasted in as they stand, so a row can leave out lifes or score, or give odd
// text, to test how the mediator reads them.
std::string level(const std::string& pieces, const std::string& attributes) {
    return "<level gridX=\"6\" gridY=\"6\" " + attributes + ">" + pieces + "</level>";
}

// A bursts and its southward shot hits B; C and D stand apart.
const std::string kUndoLevel = level(fishXml(0, 2, 2, 1) + fishXml(0, 2, 4, 2) + fishXml(0, 0, 0, 3) +
                                         fishXml(0, 5, 0, 2),
                                     "lifes=\"10\" score=\"3\"");

// Lives of the four fish of kUndoLevel, in the order the level lists them; livesOf must keep the
// same order. The level starts as {1,2,3,2}.
struct Lives {
    int a, b, c, d;  // -1: not on the grid
    bool operator==(const Lives&) const = default;
};

// Lets GoogleTest print the four numbers when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Lives& l) {
    return out << "{" << l.a << "," << l.b << "," << l.c << "," << l.d << "}";
}

Lives livesOf(Game& game) {
    auto lives = [&game](int x, int y) {
        const FishLifesVO* fish = game.fish(x, y);
        return fish ? fish->_lifes : -1;
    };
    return {lives(2, 2), lives(2, 4), lives(0, 0), lives(5, 0)};
}

// Parts whose recorders the test keeps.
struct Recorded {
    // These stay null until the mediator calls the matching factory, and the boss stays null until
    // a level with the chosen id loads. The mediator owns the objects, so the pointers must not be
    // used after it drops them.
    RecordingView* view = nullptr;
    RecordingHUD* hud = nullptr;
    ScriptedBoss* boss = nullptr;

    // The lambdas capture this object, so it must stay in place for as long as the mediator can
    // call them.
    GameCoreParts parts(std::string bossLevel = "") {
        GameCoreParts made;
        made.viewMediator = [this](GameEngine&, graphics::AnimationFactory*, PrototypesFactory&) {
            auto part = std::make_unique<RecordingView>();
            view = part.get();
            return part;
        };
        made.inGameGUI = [this] {
            auto part = std::make_unique<RecordingHUD>();
            hud = part.get();
            return part;
        };
        // The return type is spelled out because the branches return different types, a null
        // pointer and a ScriptedBoss. The id is captured by value since the factory runs after
        // parts() has returned.
        made.boss = [this, bossLevel](GameCoreMediator&, const std::string& id) -> std::unique_ptr<IBossAbstract> {
            if (id != bossLevel) return nullptr;
            auto part = std::make_unique<ScriptedBoss>();
            boss = part.get();
            return part;
        };
        return made;
    }
};

TEST(GameCoreMediatorUndo, BackThroughThreeMovesRestoresGridAndTaps) {
    const ShotSpeed speed(2);
    Recorded recorded;
    Game game(recorded.parts());
    game.load(kUndoLevel);
    ASSERT_TRUE(game.mediator._getLevelId());
    const Lives start{1, 2, 3, 2};
    ASSERT_EQ(livesOf(game), start);

    // Nothing to take back yet.
    game.mediator._backStep();
    // Undo with an empty history changes nothing, and the view gets no calls either.
    EXPECT_EQ(livesOf(game), start);
    EXPECT_TRUE(recorded.view->calls.empty());

    const std::vector<std::pair<int, int>> taps = {{2, 2}, {0, 0}, {5, 0}};
    for (const auto& [x, y] : taps) {
        ASSERT_TRUE(game.tap(x, y));
        game.settle();
    }
    // A had 1 life and burst, and its shot took B from 2 to 1. The other two taps took C from 3 to
    // 2 and D from 2 to 1. Three taps out of 10 leave 7.
    ASSERT_EQ(livesOf(game), (Lives{-1, 1, 2, 1}));
    ASSERT_EQ(game.logic()._getLifesCurrent(), 7);
    ASSERT_GT(game.logic()._getScoreCalculator()._getTotalScore(), 0);
    ASSERT_EQ(game.mediator._getResaultSteps()._size(), 3u);

    struct Step {
        Lives lives;
        int taps;
        std::string click;
    };
    // Newest move first. Each undo gives one tap back, 7 to 8, 9 and 10, and shows the click on
    // the cell whose tap was undone.
    const std::vector<Step> back = {
        {{-1, 1, 2, 2}, 8, "click:5,0"}, {{-1, 1, 3, 2}, 9, "click:0,0"}, {start, 10, "click:2,2"}};
    for (const Step& step : back) {
        SCOPED_TRACE(step.click);
        recorded.view->calls.clear();
        game.mediator._backStep();
        EXPECT_EQ(livesOf(game), step.lives);
        EXPECT_EQ(game.logic()._getLifesCurrent(), step.taps);
        // The restored tap count also becomes the starting count, so after the first undo both
        // read 8 rather than 8 of 10.
        EXPECT_EQ(game.logic()._getLifesInit(), step.taps);
        // The score is not rolled back to its earlier value; it starts again from 0.
        EXPECT_EQ(game.logic()._getScoreCalculator()._getTotalScore(), 0);
        EXPECT_EQ(recorded.view->calls, (std::vector<std::string>{"start:off", "start:on", step.click}));
    }
    EXPECT_FALSE(game.mediator._getResaultSteps()._canPop());
    game.mediator._backStep();
    EXPECT_EQ(livesOf(game), start);

    // The grid taken back plays on: the burst hits B again and the tap counts.
    ASSERT_TRUE(game.tap(2, 2));
    game.settle();
    EXPECT_EQ(livesOf(game), (Lives{-1, 1, 3, 2}));
    EXPECT_EQ(game.logic()._getLifesCurrent(), 9);
    // Undo emptied the history, so the new move is its only entry.
    EXPECT_EQ(game.mediator._getResaultSteps()._size(), 1u);
}

TEST(GameCoreMediatorUndo, MoveBegunByADroppedWeaponKeepsCellZero) {
    const ShotSpeed speed(2);
    Recorded recorded;
    Game game(recorded.parts());
    game.load(kUndoLevel);
    ASSERT_TRUE(game.tap(5, 0));
    game.settle();
    // The implosion on an empty cell leaves a big fish there.
    recorded.hud->SIGNAL_END_DRAG_SUPERWEAPON.dispatch();
    recorded.hud->SIGNAL_SUPERWEAPON_ON_GRID.dispatch(4, 4, BasicManager::SUPERWEAPON_IMPLOSION);
    game.settle();
    ASSERT_FALSE(game.engine()._getEntitiesOnGridByType(4, 4, SettingsVO::FISH_BIG_IMPLOSION).empty());
    // The weapon's move is a step of its own, next to the tap on D.
    ASSERT_EQ(game.mediator._getResaultSteps()._size(), 2u);

    // The weapon's move has no tapped cell, so its undo shows the click at 0,0. The second undo
    // belongs to the tap on D at 5,0.
    const std::vector<std::string> clicks = {"click:0,0", "click:5,0"};
    for (const std::string& click : clicks) {
        recorded.view->calls.clear();
        game.mediator._backStep();
        EXPECT_EQ(recorded.view->calls.back(), click);
        // Checked after both undos: the big fish must vanish with the weapon's move and must not
        // come back with the older grid.
        EXPECT_TRUE(game.engine()._getEntitiesOnGridByType(4, 4, SettingsVO::FISH_BIG_IMPLOSION).empty()) << click;
    }
    EXPECT_EQ(livesOf(game), (Lives{1, 2, 3, 2}));
}

TEST(GameCoreMediatorLevel, TapsAndScoresOfTheLevelFile) {
    struct Row {
        std::string attributes;
        std::string id;
        int taps;
        double minScore, maxScore;
    };
    // Semicolons part the solutions and commas the combos within one; the lowest and highest
    // solution give the two scores. A single "1" scores 8 both ways, while "1;,0,x" spans 0 to 8.
    // The id matters too: lifes 1 gives 2 taps on classic/world_0/level_1 but 1 on level_23 of the
    // same world.
    const std::vector<Row> rows = {
        {"lifes=\"1\" score=\"5,3;4,4,1\"", "classic/world_0/level_1", 2, 119, 126},
        {"lifes=\"1\"", "classic/world_0/level_23", 1, 0, 0},
        {"lifes=\"1\"", "classic/world_2/level_0", 1, 0, 0},
        {"lifes=\"3\" score=\"1\"", "classic/world_2/level_0", 3, 8, 8},
        // "Lifes" of 0 gives way to "lifes"; a solution of no readable combos scores 0.
        {"Lifes=\"0\" lifes=\"4\" score=\"1;,0,x\"", "x/y", 4, 0, 8},
        {"score=\"1\"", "x/y", 0, 8, 8},
    };
    // One game serves all the rows, so each load must replace what the last one left: the second
    // row has no score and must read 0 after 119 and 126.
    Game game;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.attributes + " on " + row.id);
        game.load(level(fishXml(0, 1, 1, 1), row.attributes), row.id);
        EXPECT_EQ(game.logic()._getLifesInit(), row.taps);
        EXPECT_EQ(game.logic()._getMinScore(), row.minScore);
        EXPECT_EQ(game.logic()._getMaxScore(), row.maxScore);
    }
}

TEST(GameCoreMediatorLevel, LoadBuildsTheGridAfterPreparingAndCleanForgetsIt) {
    Recorded recorded;
    Game game(recorded.parts());
    std::vector<std::string> events;
    game.mediator.SIGNAL_LEVEL_PREPARING.add([&](const std::string& id) { events.push_back("preparing:" + id); });
    // Counts the fish at the moment of the signal, which shows that the grid is already filled
    // when the level is reported ready.
    game.mediator.SIGNAL_LEVEL_READY.add([&] {
        events.push_back("ready:" + std::to_string(game.engine()._getDataStructure()->_getEntitiesByType(0).size()));
    });
    game.load(level(fishXml(0, 1, 1, 2) + fishXml(0, 3, 3, 2), "lifes=\"3\""), "w/level_0");
    EXPECT_EQ(events, (std::vector<std::string>{"preparing:w/level_0", "ready:2"}));
    EXPECT_EQ(recorded.hud->panel.level, "w/level_0");

    game.mediator._clean();
    EXPECT_FALSE(game.mediator._getLevelId());
    EXPECT_FALSE(game.mediator._getLevel());
    EXPECT_EQ(game.engine()._getDataStructure()->_getEntitiesByType(0).size(), 0u);

    // A level that does not read is not played (an empty grid would be a victory).
    events.clear();
    game.load("<level gridX=\"0\" gridY=\"6\" lifes=\"3\"/>", "w/bad");
    // Not even the preparing signal is sent, so the level is turned down before anything is
    // announced.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(game.mediator._getLevelId());
    // Nor is one with no pieces, which could never end.
    game.load("<level gridX=\"6\" gridY=\"6\" lifes=\"3\"/>", "w/empty");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(game.mediator._getLevelId());
}

TEST(GameCoreMediatorLevel, BossHoldsTheGridUntilItsEntranceEnds) {
    Recorded recorded;
    Game game(recorded.parts("boss/level"));
    std::vector<std::string> events;
    game.mediator.SIGNAL_LEVEL_PREPARING.add([&](const std::string&) { events.push_back("preparing"); });
    game.mediator.SIGNAL_LEVEL_READY.add([&] { events.push_back("ready"); });
    game.load(level(fishXml(0, 1, 1, 2), "lifes=\"3\""), "boss/level");
    ASSERT_TRUE(recorded.boss);
    ScriptedBoss& boss = *recorded.boss;
    // Taken before _clean destroys the boss; the reference above must not be used after that.
    const auto disposed = boss.disposed;

    EXPECT_EQ(events, (std::vector<std::string>{"preparing"}));
    // The boss's 7 replaces the lifes of 3 in the file, even before the grid is built.
    EXPECT_EQ(game.logic()._getLifesInit(), 7);
    EXPECT_EQ(boss.factories, 1);
    // The piece is in the file but not yet on the grid, so there is nothing to tap. The boss is
    // still stepped meanwhile, as the next check shows.
    EXPECT_FALSE(game.tap(1, 1));
    game.mediator._update();
    EXPECT_EQ(boss.updates, 1);

    boss.SIGNAL_START_GAME.dispatch();
    EXPECT_EQ(events, (std::vector<std::string>{"preparing", "ready"}));
    ASSERT_TRUE(game.fish(1, 1));
    // Rated by the boss's taps: all 7 left is the gold fish.
    EXPECT_EQ(game.logic()._getAchievement(), "ach4");

    game.mediator._clean();
    // Exactly 1: the boss is disposed of, and not twice.
    EXPECT_EQ(*disposed, 1);
    EXPECT_FALSE(game.mediator._getBoosMediator());
}

TEST(GameCoreMediatorLevel, SolutionRestartsOnlyAChangedGrid) {
    Game game;
    int loads = 0;
    // Each load sends this signal once, so the counter shows whether the solution restarted the
    // level.
    game.mediator.SIGNAL_LEVEL_PREPARING.add([&](const std::string&) { ++loads; });
    game.load(level(fishXml(0, 1, 1, 3), "lifes=\"3\""));
    ASSERT_EQ(loads, 1);
    game.mediator._showSolution();
    // No move has been made, so the grid is still as loaded and no restart is needed.
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(game.tap(1, 1));
    game.settle();
    ASSERT_EQ(game.fish(1, 1)->_lifes, 2);
    game.mediator._showSolution();
    EXPECT_EQ(loads, 2);
    // The restart brings back both the life and the tap that the move took.
    EXPECT_EQ(game.fish(1, 1)->_lifes, 3);
    EXPECT_EQ(game.logic()._getLifesCurrent(), 3);
}

TEST(GameCoreMediatorHUD, DragSwitchesTapsAndRequestsAreForwarded) {
    Recorded recorded;
    Game game(recorded.parts());
    game.load(level(fishXml(0, 1, 1, 3) + fishXml(0, 4, 4, 3), "lifes=\"2\""));
    RecordingHUD& hud = *recorded.hud;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.tap(1, 1));
        game.settle();
    }
    ASSERT_EQ(game.logic()._getLifesCurrent(), 0);
    // The result is ignored because tap also gives true for a click the engine refuses. The fish
    // at 4,4 has not been hit so far, so its 3 lives show whether this tap counted.
    game.tap(4, 4);
    EXPECT_EQ(game.fish(4, 4)->_lifes, 3) << "no taps left";

    // The drag's end lets taps in again only while taps are left: no free tap.
    hud.SIGNAL_START_DRAG_SUPERWEAPON.dispatch();
    game.tap(4, 4);
    EXPECT_EQ(game.fish(4, 4)->_lifes, 3) << "taps are off while dragging";
    hud.SIGNAL_END_DRAG_SUPERWEAPON.dispatch();
    game.tap(4, 4);
    EXPECT_EQ(game.fish(4, 4)->_lifes, 3) << "no taps left after the drag";
    game.logic()._setLifes(1);
    // A tap count above 0 is paired with a fresh drag here, since the end of the drag is where
    // taps are let in again.
    hud.SIGNAL_START_DRAG_SUPERWEAPON.dispatch();
    hud.SIGNAL_END_DRAG_SUPERWEAPON.dispatch();
    game.tap(4, 4);
    // The life falls within the click itself, so this reads it without waiting for the move to
    // settle.
    EXPECT_EQ(game.fish(4, 4)->_lifes, 2) << "a tap left";

    std::vector<std::string> forwarded;
    // One list for all five signals, so the check below covers the order and the passed price as
    // well as the arrival.
    game.mediator.SIGNAL_SHOW_SOLUTION.add([&](const std::string& price) { forwarded.push_back("solution:" + price); });
    game.mediator.SIGNAL_NO_GOLD_ON_SUPERWEAPON.add([&](std::int32_t price) {
        forwarded.push_back("noGold:" + std::to_string(price));
    });
    game.mediator.SIGNAL_SHOW_INFOBOX_GOLD_FISH.add([&](bool) { forwarded.push_back("goldFish"); });
    game.mediator.SIGNAL_SHOW_INFOBOX_LIFES.add([&](bool) { forwarded.push_back("lifes"); });
    game.mediator.SIGNAL_HIDE_INFOBOX.add([&] { forwarded.push_back("hide"); });
    hud.SIGNAL_SHOW_SOLUTION.dispatch("FREE");
    hud.SIGNAL_NO_GOLD_ON_SUPERWEAPON.dispatch(40);
    hud.SIGNAL_SHOW_INFOBOX_GOLD_FISH.dispatch(false);
    hud.SIGNAL_SHOW_INFOBOX_LIFES.dispatch(false);
    hud.SIGNAL_HIDE_INFOBOX.dispatch();
    EXPECT_EQ(forwarded, (std::vector<std::string>{"solution:FREE", "noGold:40", "goldFish", "lifes", "hide"}));
}

TEST(GameCoreMediatorFrame, StepRunsOnlyWhileShownAndUpdating) {
    Recorded recorded;
    Game game(recorded.parts());
    game.load(level(fishXml(0, 1, 1, 3), "lifes=\"3\""));
    RecordingHUD& hud = *recorded.hud;
    EXPECT_TRUE(hud.active);

    game.mediator._update();
    EXPECT_EQ(hud.updates, 2) << "once inside the level play's step, once by the mediator";
    // Each condition is tested alone: first shown but not updating, then updating but hidden. In
    // both cases the count must stay at 2.
    game.mediator._setUpdating(false);
    game.mediator._update();
    EXPECT_EQ(hud.updates, 2);
    game.mediator._setUpdating(true);
    game.mediator._activate(false);
    EXPECT_FALSE(hud.active);
    game.mediator._update();
    EXPECT_EQ(hud.updates, 2);
}

// Logs when it is built and when _remove is called, not when it is destroyed. It holds the log by
// reference, so the log must outlive the mediator that owns the background.
class RecordingBackground : public IInGameBackground {
public:
    RecordingBackground(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {
        m_log.push_back("add:" + m_name);
    }
    void _remove() override { m_log.push_back("remove:" + m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(GameCoreMediatorFrame, BackgroundFollowsTheScreenAndTheSkin) {
    std::vector<std::string> log;
    int made = 0;
    Recorded recorded;
    GameCoreParts parts = recorded.parts();
    parts.background = [&](graphics::AnimationFactory*) {
        return std::make_unique<RecordingBackground>(log, std::to_string(++made));
    };
    PrototypesFactoryHeadless kinds;
    // Built directly because Game activates the mediator in its constructor, and this test needs
    // to see the hidden state first.
    GameCoreMediator mediator([] { return 0.5; }, kinds, nullptr, std::move(parts));
    EXPECT_TRUE(log.empty()) << "the screen starts hidden";
    mediator._activate(true);
    PrototypesFactoryHeadless otherSkin;
    // A change of skin while shown removes the old background before adding the new one.
    mediator._setFactories(nullptr, otherSkin);
    mediator._activate(false);
    // While hidden, new factories still reach the view but no background is made, so the log ends
    // at "remove:2".
    mediator._setFactories(nullptr, kinds);
    EXPECT_EQ(log, (std::vector<std::string>{"add:1", "remove:1", "add:2", "remove:2"}));
    EXPECT_EQ(recorded.view->calls, (std::vector<std::string>{"factories", "factories"}));
}

TEST(GameCoreMediatorStats, CountsFromTheFileAndFromTheGrid) {
    Game game;
    // Without a level the statistics are zero rather than an error.
    EXPECT_EQ(game.mediator._getLevelStats(true).enemy_sum_hp, 0);
    game.load(level(fishXml(0, 0, 0, 1) + fishXml(0, 2, 0, 2) + fishXml(0, 4, 0, 2) + fishXml(0, 0, 5, 4) +
                        fishXml(1, 5, 5, 2) + fishXml(5, 3, 3, 3),
                    "lifes=\"5\""));
    const LevelStats file = game.mediator._getLevelStats(true);
    // The fish give 1+2+2+4 = 9, the kind 1 piece 2 and the kind 5 bomb 3, which makes 14.
    EXPECT_EQ(file.enemy_sum_hp, 14);
    EXPECT_EQ(file.enemies_1, 1);
    EXPECT_EQ(file.enemies_2, 2);
    EXPECT_EQ(file.enemies_3, 0);
    EXPECT_EQ(file.enemies_4, 1);
    EXPECT_EQ(file.enemies_mine_1, 0);
    EXPECT_EQ(file.enemies_mine_2, 1);
    EXPECT_EQ(file.mechanics_used, "mines");

    ASSERT_TRUE(game.tap(0, 5));
    game.settle();
    const LevelStats grid = game.mediator._getLevelStats(false);
    // The tap took the fish at 0,5 from 4 to 3, so the sum is 14 less that life and the bomb's 3.
    // The same fish moves from enemies_4 to enemies_3.
    EXPECT_EQ(grid.enemy_sum_hp, 10) << "the bomb does not count on the grid";
    EXPECT_EQ(grid.enemies_3, 1);
    EXPECT_EQ(grid.enemies_4, 0);
    EXPECT_EQ(grid.mechanics_used, "mines");
}

}  // namespace
}  // namespace morvi::engine::test
