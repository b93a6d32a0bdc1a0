// A fresh profile plays the first level of the shipped level database by its
// best way, through the game-core mediator and the level executor, then plays
// it again and loses: the profile keeps the best result.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameCoreHarness.h"
#include "engine/LevelExecuteMobileMediator.h"
#include "loaders/LevelLoaderBin.h"
#include "loaders/MainDataBase.h"
#include "loaders/vo/levelDef/LevelDef.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::engine::test {
namespace {

using playerProfile::GoldLogic;
using playerProfile::PlayerProfile;

const std::string kLevel = "classic/world_0/level_0";
const std::string kWorld = "classic/world_0";

// Splits text such as "3,1;0,4" at the semicolons into the cells (3, 1) and (0, 4), kept in tap
// order. A leading or doubled semicolon gives an empty item, which is skipped; text that is no
// number makes std::stoi throw, which fails the test.
std::vector<std::pair<int, int>> parseBestWay(const std::string& text) {
    std::vector<std::pair<int, int>> taps;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ';')) {
        if (item.empty()) continue;
        const std::size_t comma = item.find(',');
        taps.emplace_back(std::stoi(item.substr(0, comma)), std::stoi(item.substr(comma + 1)));
    }
    return taps;
}

struct Result {
    std::string oldRank, newRank;
    bool victory = false, firstTime = false, allTime = false;
    std::optional<std::vector<std::int32_t>> addGold;
};

class ShippedLevel : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream file(MORVI_LEVEL_DATABASE, std::ios::binary);
        // A fatal failure here ends the set-up and gtest then skips the test body, so the body can
        // rely on the pointers made below.
        ASSERT_TRUE(file) << MORVI_LEVEL_DATABASE;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        std::string error;
        auto decoded = loaders::LevelLoaderBin::decodeDatabaseFile(bytes, &error);
        ASSERT_TRUE(decoded) << error;
        categories = std::move(*decoded);
        database = std::make_unique<loaders::MainDataBase>(categories);
        // Both callables return constants, so nothing the profile takes from them can differ
        // between runs.
        profile = PlayerProfile::_getDefaultPlayerProfile(
            *database, categories, [] { return 1798761600000.0; }, [] { return 0.5; });
        // The coins start at zero, so the total checked later is exactly what the play paid out.
        GoldLogic::_setDefaultCoins(0);
        executor = std::make_unique<LevelExecuteMobileMediator>(game.mediator);
        executor->_initMainMenu(*database, *profile, nullptr);
        executor->SIGNAL_LEVEL_COMPLETED.add(
            [this](const std::string&, const std::string& oldRank, const std::string& newRank, bool, bool victory,
                   bool firstTime, bool allTime, const std::optional<std::vector<std::int32_t>>& gold, bool, bool) {
                results.push_back({oldRank, newRank, victory, firstTime, allTime, gold});
            });
    }
    // The signal handler writes to results, which is declared last and so destroyed first.
    // Dropping the executor here ends it while results and the game still exist.
    void TearDown() override { executor.reset(); }

    // Frames of the game screen, each tap once the previous move is over and checked.
    void play(const std::vector<std::pair<int, int>>& taps, int limit = 20000) {
        // Results pile up over both plays, so the loop waits for one more than before, not for a
        // non-empty list.
        const std::size_t before = results.size();
        std::size_t next = 0;
        for (int frame = 0; frame < limit && results.size() == before; ++frame) {
            // At most one tap goes out per frame, ahead of that frame's update. A tap that finds
            // nothing is reported but still used up, so play moves on to the next cell.
            if (next < taps.size() && !game.engine()._isCalculating() && !game.logic()._isResultCheckDue()) {
                EXPECT_TRUE(game.tap(taps[next].first, taps[next].second))
                    << "nothing to tap at " << taps[next].first << "," << taps[next].second;
                ++next;
            }
            game.mediator._update();
        }
        ASSERT_GT(results.size(), before) << "no result";
    }

    // Declared ahead of the database and the profile, which are built from it, so it is destroyed
    // after both.
    loaders::CategoryList categories;
    std::unique_ptr<loaders::MainDataBase> database;
    std::unique_ptr<PlayerProfile> profile;
    Game game;
    std::unique_ptr<LevelExecuteMobileMediator> executor;
    std::vector<Result> results;
};

TEST_F(ShippedLevel, BestWayEarnsTheGoldFishAndALossLowersNothing) {
    const auto level = std::dynamic_pointer_cast<loaders::LevelDef>(database->_getObject(kLevel));
    ASSERT_TRUE(level && level->levelXML());
    const auto bestWay = parseBestWay(level->levelXML()->child("level").attribute("bestWay").as_string());
    ASSERT_FALSE(bestWay.empty());
    const auto nextLevel = database->_nextLevel(kLevel);

    executor->_selectedLevelIdFromMainMenu(kLevel);
    play(bestWay);
    const Result best = results.back();
    EXPECT_TRUE(best.victory);
    EXPECT_EQ(best.oldRank, "none");
    EXPECT_EQ(best.newRank, "ach4") << "the best way reaches the best listed score";
    EXPECT_TRUE(best.firstTime);
    // One share per payment below: 1 + 2 + 3 gives the 6 coins expected there.
    EXPECT_EQ(best.addGold, (std::optional<std::vector<std::int32_t>>{{1, 2, 3}}));

    // Run after the win and again after the loss. The same values must hold both times, so a lost
    // play may neither raise the counters nor take stars away.
    auto expectBest = [&] {
        EXPECT_EQ(profile->_getLevelStatus(kLevel), "COMPLETED");
        EXPECT_EQ(profile->_getLevelAchievements(kLevel), "ach4");
        EXPECT_EQ(profile->_getWorldStars(kWorld), 3);
        EXPECT_EQ(profile->_getWorldGoldFishies(kWorld), 1);
        EXPECT_EQ(profile->_getWorldGlobalGoldFishies(), 1);
        EXPECT_EQ(profile->_getLevelCompletedCounter(), 1);
        EXPECT_EQ(profile->_getWorldLevelsCompleted(kWorld), 1);
        // The win opens the next level if the database has one; with none left, the world itself
        // is completed and the following world is opened instead.
        if (nextLevel) {
            const std::string nextId = *database->_getID(nextLevel);
            EXPECT_EQ(profile->_getLevelStatus(nextId), "READY_TO_BUY");
            EXPECT_EQ(profile->_getPlayerMaxLevelPlayed(), nextId);
        } else {
            EXPECT_EQ(profile->_getWorldStatus(kWorld), "COMPLETED");
            EXPECT_EQ(profile->_getWorldStatus("classic/world_1"), "READY_TO_BUY");
        }
    };
    expectBest();

    // The level-completed dialog pays one share per star's flare.
    for (int i = 0; i < 3; ++i) executor->_updateWhenGoldFinish();
    EXPECT_EQ(GoldLogic::_getGold(), 6);

    // Again, and the taps run out before the grid is cleared.
    executor->_reset();
    ASSERT_TRUE(game.engine()._isDefaultEntities());
    // No lives and an empty tap list: the result has to come from the logic's own check, with the
    // pieces still on the grid.
    game.logic()._setLifes(0);
    play({});
    const Result worse = results.back();
    EXPECT_FALSE(worse.victory);
    EXPECT_FALSE(worse.firstTime);
    EXPECT_TRUE(worse.allTime);
    EXPECT_EQ(worse.oldRank, "ach4");
    EXPECT_EQ(worse.addGold, std::nullopt);
    expectBest();
    EXPECT_EQ(GoldLogic::_getGold(), 6);
}

}  // namespace
}  // namespace morvi::engine::test
