#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

#include "engine/GameCoreHarness.h"
#include "engine/boss/BossRules.h"
#include "engine/core/vo/FishLifesVO.h"
#include "foundation/Constants.h"
#include "levelgen/MoveRunner.h"
#include "levelgen/ShotSpeedLease.h"
#include "ingame/Boss1_2.h"
#include "graphics/PresentFixture.h"
#include "ingame/HudScene.h"
#include "ingame/Boss2_3.h"
#include "ingame/BossAbstract.h"
#include "ingame/BossChar.h"
#include "ingame/BossManager.h"
#include "ingame/PlayerProgressConst.h"
#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "fonts/GFont.h"
#include "platform/render/NullRenderer.h"
#include "platform/text/TtfTextEngine.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"
#include "support/GuiWorld.h"

namespace morvi::ingame::test {
namespace {

using engine::GameCoreParts;
using engine::SettingsVO;

engine::GameCoreMediator::Level shipped(const std::string& id) {
    auto document = std::make_shared<pugi::xml_document>();
    const std::string path = std::string(MORVI_LEVELS_DIR) + "/" + id + ".xml";
    EXPECT_TRUE(document->load_file(path.c_str())) << path;
    return document;
}

std::vector<std::pair<std::int32_t, std::int32_t>> bestWayOf(const std::string& id) {
    const auto document = shipped(id);
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    std::stringstream steps(document->child("level").attribute("bestWay").value());
    std::string step;
    while (std::getline(steps, step, ';')) {
        const std::size_t comma = step.find(',');
        if (comma != std::string::npos) cells.emplace_back(std::stoi(step.substr(0, comma)), std::stoi(step.substr(comma + 1)));
    }
    return cells;
}

// A boss level on the game core, headless: the bosses of the registry built on
// a runtime whose seed the test picks.
class BossGame {
public:
    explicit BossGame(std::uint64_t seed = 1, gstage::IGstageII* stage = nullptr)
        : pools(initPools()), stage(stage), runtime(options(seed)), profile(runtime), game(parts()) {
        renderer.start(platform::RendererConfig{});
        testsupport::GuiWorld::fonts(textEngine, renderer.textures());
        testsupport::GuiWorld::layout(800, 480);
        // Pictures the test atlas lacks are drawn empty.
        db = testsupport::GuiWorld::pictures(renderer.textures());
        playerProfile::GoldLogic::_init();
        game.mediator.SIGNAL_LEVEL_COMPLETED.add([this](bool won, const std::string& grade) {
            results.push_back(won ? grade : "lost");
        });
    }
    ~BossGame() { game.mediator._clean(); }
    // Frames until the move, the boss's action and the result check are over (or
    // the attempt has its result); false when it hangs.
    bool settle() {
        for (int i = 0; i < 3000; ++i) {
            if (!engine()._isCalculating() && (!game.logic()._isResultCheckDue() || !results.empty())) return true;
            frame();
        }
        return false;
    }

    static bool initPools() {
        testsupport::GuiWorld::pools();
        return true;
    }
    static platform::HeadlessRuntime::Options options(std::uint64_t seed) {
        platform::HeadlessRuntime::Options o;
        o.seed = seed;
        return o;
    }
    GameCoreParts parts() {
        GameCoreParts p;
        p.boss = [this](engine::GameCoreMediator& core, const std::string& id) -> std::unique_ptr<engine::IBossAbstract> {
            BossManager::_init(&core, stage, &core._getGameLogic(), nullptr, &profile, &runtime);
            return BossManager::_getBoosMediator(id);
        };
        return p;
    }
    // One game frame: the stage's effects first (when it is a real one), then the core.
    void frame() {
        if (stepStage) stepStage();
        game.mediator._update();
    }
    std::function<void()> stepStage;
    void load(const std::string& id) { game.mediator._setLevel(shipped(id), id); }
    BossAbstract* boss() { return dynamic_cast<BossAbstract*>(game.mediator._getBoosMediator()); }
    engine::GameEngine& engine() { return game.engine(); }
    // Frames until the grid has been filled.
    int enter() {
        for (int n = 1; n <= 500; ++n) {
            frame();
            if (filled()) return n;
        }
        return -1;
    }
    bool filled() {
        for (std::int32_t x = 0; x < 6; ++x)
            for (std::int32_t y = 0; y < 6; ++y)
                if (!game.engine()._getEntitiesOnGrid(x, y).empty()) return true;
        return false;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> fishCells() {
        std::vector<std::pair<std::int32_t, std::int32_t>> cells;
        for (std::int32_t x = 0; x < game.mediator._getWidth(); ++x)
            for (std::int32_t y = 0; y < game.mediator._getHeight(); ++y)
                if (!engine()._getEntitiesOnGridByType(x, y, SettingsVO::FISH_CROSS).empty()) cells.push_back({x, y});
        return cells;
    }
    std::int32_t lifes(std::int32_t x, std::int32_t y) {
        auto* fish = game.fish(x, y);
        return fish ? fish->_lifes : 0;
    }
    std::int32_t totalLifes() {
        std::int32_t total = 0;
        for (auto [x, y] : fishCells()) total += lifes(x, y);
        return total;
    }
    bool pieceStacked() {
        for (std::int32_t x = 0; x < game.mediator._getWidth(); ++x)
            for (std::int32_t y = 0; y < game.mediator._getHeight(); ++y)
                if (engine()._getEntitiesOnGridByType(x, y, SettingsVO::FISH_CROSS).size() > 1) return true;
        return false;
    }

    bool pools;
    gstage::IGstageII* stage;
    platform::HeadlessRuntime runtime;
    platform::NullRenderer renderer{runtime.stage()};
    platform::TtfTextEngine textEngine{platform::FontRegistry{}};
    std::shared_ptr<gstage::GraphicsDatabase> db;
    playerProfile::PlayerProfile profile;
    engine::test::Game game;
    std::vector<std::string> results;
};

struct Roster {
    std::string level, bossId;
    std::int32_t taps, ach1, ach2, ach3, ach4, entrance;
};
const Roster ROSTER[] = {
    {"classic/world_1/level_27", "boss_1", 11, 0, 1, 2, 4, 121}, {"classic/world_1/level_28", "boss_1", 20, 0, 2, 3, 4, 31},
    {"classic/world_1/level_29", "boss_1", 14, 0, 1, 2, 3, 31},  {"classic/world_2/level_42", "boss_2", 8, 0, 1, 2, 3, 121},
    {"classic/world_2/level_43", "boss_2", 10, 0, 1, 2, 3, 31},  {"classic/world_2/level_44", "boss_2", 20, 0, 1, 2, 3, 31},
};

TEST(BossLevel, RosterTapsThresholdsAndEntrance) {
    for (const Roster& r : ROSTER) {
        SCOPED_TRACE(r.level);
        BossGame g;
        g.load(r.level);
        BossAbstract* boss = g.boss();
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->_getBossId(), r.bossId);
        EXPECT_EQ(g.game.logic()._getLifesInit(), r.taps);
        EXPECT_EQ(boss->_getAch1(), r.ach1);
        EXPECT_EQ(boss->_getAch2(), r.ach2);
        EXPECT_EQ(boss->_getAch3(), r.ach3);
        EXPECT_EQ(boss->_getAch4(), r.ach4);
        EXPECT_EQ(g.enter(), r.entrance);
    }
    BossGame g;
    g.load("classic/world_3/level_57");
    EXPECT_FALSE(g.boss());
    EXPECT_TRUE(g.filled());
}

// Taps the first fish that takes the tap and plays until the move, the boss's
// action and the result check are over.
bool tapAny(BossGame& g, double pick) {
    const auto cells = g.fishCells();
    if (cells.empty()) return false;
    const auto [x, y] = cells[std::min(cells.size() - 1, static_cast<std::size_t>(pick * cells.size()))];
    g.game.tap(x, y);
    EXPECT_TRUE(g.settle()) << "the move did not end";
    return true;
}

TEST(BossLevel, FirstBossThrowsATwoLifeFishAfterEachMove) {
    // The same tap on the same grid, with and without the boss: the first of the best way.
    const std::string id = "classic/world_1/level_27";
    const auto [tapX, tapY] = bestWayOf(id).front();
    engine::test::Game plain;
    plain.mediator._setLevel(shipped(id), "test/level");
    ASSERT_TRUE(plain.tap(tapX, tapY));
    plain.settle();
    std::int32_t plainFish = 0;
    for (std::int32_t x = 0; x < 6; ++x)
        for (std::int32_t y = 0; y < 6; ++y) plainFish += plain.fish(x, y) ? 1 : 0;

    BossGame g;
    g.load(id);
    g.enter();
    ASSERT_TRUE(g.game.tap(tapX, tapY));
    ASSERT_TRUE(g.settle());
    EXPECT_EQ(g.boss()->_getBossMoves(), 0);
    EXPECT_EQ(g.engine()._getTotalCalculating(), 0);
    ASSERT_GT(plainFish, 0);
    EXPECT_EQ(static_cast<std::int32_t>(g.fishCells().size()), plainFish + 1);
}

TEST(BossLevel, SecondBossStrongTurnIsTheFourthAndJellyCycleStartsWithTheBolt) {
    {
        BossGame g;
        g.load("classic/world_1/level_28");
        g.enter();
        auto* boss = dynamic_cast<Boss1_2*>(g.boss());
        ASSERT_TRUE(boss);
        for (int move = 1; move <= 4 && g.results.empty(); ++move) {
            tapAny(g, 0);
            EXPECT_EQ(boss->_getTotalBossMoves(), move);
        }
    }
    BossGame g;
    g.load("classic/world_2/level_44");
    g.enter();
    auto* boss = dynamic_cast<Boss2_3*>(g.boss());
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->_getTotalBossMoves(), 1u);
    // The first move end is the bolt: some fish gains lives though the tap took one.
    const std::int32_t lifes = g.totalLifes();
    tapAny(g, 0);
    EXPECT_EQ(boss->_getTotalBossMoves(), 2u);
    EXPECT_GE(g.totalLifes(), lifes);
    tapAny(g, 0);
    EXPECT_EQ(boss->_getTotalBossMoves(), 3u);
    const auto fish = g.fishCells().size();
    tapAny(g, 0);
    EXPECT_EQ(boss->_getTotalBossMoves(), 0u);
    EXPECT_GE(g.fishCells().size() + 1, fish + 2);
}

TEST(BossLevel, LeavingInAnyPhaseReleasesEveryHold) {
    // Frames after the tap: the turn's timeout, the flight or the bolt's charge, landing.
    for (const std::string level : {"classic/world_1/level_27", "classic/world_2/level_42", "classic/world_2/level_44"})
        for (int frames : {-1, 0, 3, 10, 20, 30}) {
            SCOPED_TRACE(level + " " + std::to_string(frames));
            BossGame g;
            g.load(level);
            if (frames >= 0) {
                g.enter();
                const auto cells = g.fishCells();
                ASSERT_FALSE(cells.empty());
                g.game.tap(cells.front().first, cells.front().second);
                for (int i = 0; i < frames; ++i) g.game.mediator._update();
            } else {
                for (int i = 0; i < 50; ++i) g.game.mediator._update();  // mid-entrance
            }
            g.game.mediator._clean();
            EXPECT_EQ(g.engine()._getTotalCalculating(), 0);
            EXPECT_FALSE(g.engine()._isCalculating());
            EXPECT_FALSE(g.game.mediator._getBoosMediator());
        }
}

TEST(BossLevel, LeavingInAnyPhaseLeavesNothingOnTheStage) {
    for (const std::string level : {"classic/world_1/level_27", "classic/world_2/level_43", "classic/world_2/level_44"})
        for (int frames : {-1, 0, 8, 15, 30}) {
            SCOPED_TRACE(level + " " + std::to_string(frames));
            FakeGStage stage;
            BossGame g(1, &stage);
            g.load(level);
            EXPECT_EQ(stage.nodes.size(), 2u);  // the character and the swaying plant
            if (frames >= 0) {
                g.enter();
                for (int move = 0; move < 2; ++move) {
                    const auto cells = g.fishCells();
                    g.game.tap(cells.front().first, cells.front().second);
                    for (int i = 0; i < frames; ++i) g.game.mediator._update();
                }
            }
            g.game.mediator._clean();
            EXPECT_TRUE(stage.nodes.empty());
            EXPECT_EQ(g.engine()._getTotalCalculating(), 0);
        }
}

// On the real in-game stage: flights, bolts, the exit and the bubbles run as
// effects, and leaving mid-play takes them all away.
TEST(BossLevel, PlayedAndLeftOnTheRealStage) {
    for (const Roster& r : ROSTER)
        for (int leaveAfter : {2, 40}) {
            SCOPED_TRACE(r.level + " " + std::to_string(leaveAfter));
            graphics::test::PresentFixture present;
            BossGame g(3, &present.stage());
            g.stepStage = [&present] { present.frames(1); };
            g.load(r.level);
            ASSERT_GT(g.enter(), 0);
            for (int move = 0; move < 40 && g.results.empty(); ++move) {
                const auto cells = g.fishCells();
                if (cells.empty()) break;
                const auto [x, y] = cells[std::min(cells.size() - 1, static_cast<std::size_t>(g.runtime.random() * cells.size()))];
                g.game.tap(x, y);
                if (move == 1) {
                    for (int i = 0; i < leaveAfter; ++i) g.frame();
                    break;
                }
                ASSERT_TRUE(g.settle());
            }
            for (int i = 0; i < 200 && g.boss(); ++i) g.frame();
            g.game.mediator._clean();
            EXPECT_EQ(g.engine()._getTotalCalculating(), 0);
            present.frames(120);
        }
}

TEST(BossLevel, BoltOnAFishThatLeftItsCellStillEndsTheBossTurn) {
    BossGame g;
    g.load("classic/world_2/level_42");
    g.enter();
    const auto cells = g.fishCells();
    g.game.tap(cells.front().first, cells.front().second);
    // Wait for the boss's hold, then take every fish away while the bolt charges.
    for (int i = 0; i < 300 && g.boss()->_getBossMoves() == 0; ++i) g.game.mediator._update();
    ASSERT_GT(g.boss()->_getBossMoves(), 0);
    for (int i = 0; i < 10; ++i) g.game.mediator._update();
    for (auto [x, y] : g.fishCells())
        for (const auto& fish : g.engine()._getEntitiesOnGridByType(x, y, SettingsVO::FISH_CROSS)) g.engine()._removeEntity(fish);
    for (int i = 0; i < 100 && g.boss()->_getBossMoves() > 0; ++i) g.game.mediator._update();
    EXPECT_EQ(g.boss()->_getBossMoves(), 0);
    EXPECT_FALSE(g.engine()._isCalculating());
}

TEST(BossLevel, FirstDefeatPaysEveryBubbleAlsoWhenLeftEarly) {
    for (bool collect : {true, false}) {
        SCOPED_TRACE(collect);
        BossGame g;
        g.load("classic/world_1/level_29");
        g.enter();
        BossAbstract* boss = g.boss();
        ASSERT_TRUE(boss->_isRewardDue());
        playerProfile::GoldLogic::_setGoldAbsolute(0);
        g.game.logic().SIGNAL_LEVEL_INFO_FROM_BOOS.dispatch(true, "ach1");
        for (int i = 0; i < 200 && boss->_getRewardBubbles().empty(); ++i) g.game.mediator._update();
        ASSERT_EQ(boss->_getRewardBubbles().size(), 7u);
        EXPECT_TRUE(g.profile._getBossRewarded("boss_1"));
        EXPECT_TRUE(g.results.empty());
        if (collect) {
            boss->_clickOnReward(boss->_getRewardBubbles().front());
            g.game.mediator._clean();
        } else {
            g.game.mediator._clean();
        }
        EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 200);
        EXPECT_EQ(g.results.size(), 1u);
    }
}

// Every boss level, played with random taps on random seeds, reaches one
// result per attempt and never stacks two fish on a cell.
TEST(BossLevel, SoakEveryAttemptEndsOnceWithASoundGrid) {
    for (const Roster& r : ROSTER)
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(r.level + " seed " + std::to_string(seed));
            BossGame g(seed);
            g.load(r.level);
            ASSERT_GT(g.enter(), 0);
            for (int move = 0; move < 60 && g.results.empty(); ++move) {
                if (!tapAny(g, g.runtime.random())) break;
                ASSERT_FALSE(g.pieceStacked());
            }
            // Bolts and flights still under way land, and no second result follows.
            for (int i = 0; i < 400; ++i) g.game.mediator._update();
            EXPECT_FALSE(g.pieceStacked());
            // A first defeat waits for its bubbles; leaving pays them and reports the win.
            g.game.mediator._clean();
            EXPECT_EQ(g.results.size(), 1u);
        }
}

// Each piece as (kind, column, row, lives, ice), in one order.
using GridText = std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool>>;
GridText gridText(const std::vector<engine::SettingsPtr>& pieces) {
    GridText text;
    for (const auto& piece : pieces) {
        const auto* fish = dynamic_cast<const engine::FishLifesVO*>(piece.get());
        text.emplace_back(piece->_id, piece->_xGrid, piece->_yGrid, fish ? fish->_lifes : 0, fish && fish->_freeze);
    }
    std::sort(text.begin(), text.end());
    return text;
}
std::vector<engine::SettingsPtr> gridOf(engine::GameEngine& engine) {
    std::vector<engine::SettingsPtr> pieces;
    for (const auto& list : engine._getDataStructure()->_getAllEntities())
        for (const auto& record : list) pieces.push_back(record->_clone());
    return pieces;
}

// The level tools play a boss level with the game's own boss rules: the same
// taps with the same draws (the cells picked, the flight times the game's
// screen gave) leave the same cells, lives and turn counters move by move,
// and the tools' play keeps the counters these tests expect of the game.
TEST(BossLevel, TheToolsPlayTheBossAsTheGameDoesDrawForDraw) {
    for (const Roster& r : ROSTER)
        for (const std::uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE(r.level + " seed " + std::to_string(seed));
            BossGame g(seed);
            // Without a stage only the boss draws from the runtime.
            std::mt19937_64 source(seed);
            std::vector<double> drawn;
            g.runtime.setRandomSource([&] {
                drawn.push_back(static_cast<double>(source() >> 11) * 0x1.0p-53);
                return drawn.back();
            });
            g.load(r.level);
            ASSERT_GT(g.enter(), 0);
            std::vector<std::int32_t> flights;
            g.boss()->_getRules().SIGNAL_FISH_FLIGHT.add(
                [&](engine::BossRules::GridPoint, std::int32_t, std::int32_t frames) { flights.push_back(frames); });

            const levelgen::ShotSpeedLease lease(foundation::Constants::_FISH_SHOT_SPEED);
            std::vector<engine::SettingsPtr> pieces = gridOf(g.engine());
            std::int32_t turn = g.boss()->_getRules()._getTurnState();
            std::size_t draws = 0;
            std::size_t flown = 0;
            std::mt19937 taps(static_cast<std::uint32_t>(seed));
            std::vector<std::int32_t> turns;
            for (int move = 0; move < 12 && g.results.empty(); ++move) {
                const auto cells = g.fishCells();
                if (cells.empty()) break;
                const auto [x, y] = cells[taps() % cells.size()];
                ASSERT_TRUE(g.game.tap(x, y));
                ASSERT_TRUE(g.settle());

                levelgen::MoveRunner::Boss boss;
                boss.levelId = r.level;
                boss.turnState = turn;
                boss.pick = [&](std::int32_t count) {
                    EXPECT_LT(draws, drawn.size()) << "the tools draw more than the game";
                    const double value = draws < drawn.size() ? drawn[draws] : 0;
                    ++draws;
                    return std::min(count - 1, static_cast<std::int32_t>(value * count));
                };
                boss.flightFrames = [&](engine::BossRules::GridPoint) {
                    return flown < flights.size() ? flights[flown++] : engine::BossRules::MIN_FLIGHT_FRAMES;
                };
                const levelgen::MoveRunner::Move played = levelgen::MoveRunner::_tap(6, 6, pieces, {x, y}, boss);
                ASSERT_TRUE(played.finished);
                EXPECT_EQ(gridText(played.after), gridText(gridOf(g.engine()))) << "move " << move;
                EXPECT_EQ(played.turnState, g.boss()->_getRules()._getTurnState()) << "move " << move;
                EXPECT_EQ(draws, drawn.size()) << "move " << move;
                EXPECT_EQ(flown, flights.size()) << "move " << move;
                pieces = played.after;
                turn = played.turnState;
                // Only a move that leaves fish is the boss's turn.
                const auto& judged = played.judged();
                if (std::any_of(judged.begin(), judged.end(), [](const auto& p) { return p->_id == SettingsVO::FISH_CROSS; }))
                    turns.push_back(turn);
            }
            // The tools' counters run as the game's tests expect: the big fish's
            // strong turn comes every fourth, the jellyfish's last cycle starts
            // at its bolt and wraps after four.
            const std::int32_t first = r.level == "classic/world_1/level_28" ? 1 : r.level == "classic/world_2/level_44" ? 2 : -1;
            if (first >= 0) {
                for (std::size_t i = 0; i < turns.size(); ++i) {
                    EXPECT_EQ(turns[i], static_cast<std::int32_t>((i + static_cast<std::size_t>(first)) % 4));
                }
            }
        }
}

// Every boss level as shipped is won by its best way through the game core
// with its boss, whatever the boss draws, with the gold fish's taps left.
TEST(BossLevel, EveryBestWayWinsWithItsBossOnAnySeed) {
    for (const Roster& r : ROSTER)
        for (const std::uint64_t seed : {1u, 7u, 23u}) {
            SCOPED_TRACE(r.level + " seed " + std::to_string(seed));
            // The shots fly as the progress gates have them on a level past the first world.
            const levelgen::ShotSpeedLease lease(PlayerProgressConst::_shotSpeed(0, false));
            BossGame g(seed);
            g.load(r.level);
            ASSERT_GT(g.enter(), 0);
            const auto way = bestWayOf(r.level);
            ASSERT_FALSE(way.empty());
            // Some draws let the way clear the grid before its last tap.
            for (const auto& [x, y] : way) {
                if (!g.results.empty() || !g.filled()) break;
                ASSERT_TRUE(g.game.tap(x, y)) << "nothing to tap on " << x << "," << y;
                ASSERT_TRUE(g.settle());
            }
            // A last boss flies off first and may pay its bubbles; leaving pays them and reports the win.
            for (int i = 0; i < 400 && g.results.empty(); ++i) g.frame();
            g.game.mediator._clean();
            ASSERT_EQ(g.results.size(), 1u);
            EXPECT_EQ(g.results.front(), "ach4");
        }
}

}  // namespace
}  // namespace morvi::ingame::test
