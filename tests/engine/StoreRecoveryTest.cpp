// The road of a new player (six levels of world 0 won) saved into a folder of
// stores; then each store in turn is damaged with its backup one save older,
// or lost with both copies. The next start must show a profile that agrees
// with its level records, keep every level it reached open, and count a
// replay of the road no more than once.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameCoreMediator.h"
#include "engine/LevelExecuteMobileMediator.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/ProfileTestSupport.h"
#include "playerProfile/storage/LocalStorage.h"
#include "support/ToolRun.h"

namespace morvi::engine::test {
namespace {

namespace fs = std::filesystem;
using playerProfile::LocalStorage;
using playerProfile::PlayerProfile;
using profiletest::levelId;
using profiletest::worldId;

constexpr const char* kRanks[] = {"ach4", "ach3", "ach4", "ach2", "ach4", "ach1"};

// A profile and the executor that writes level results into it.
struct Game {
    explicit Game(std::unique_ptr<PlayerProfile> p, profiletest::Tree& tree) : profile(std::move(p)) {
        executor._initMainMenu(tree.database, *profile, nullptr);
    }
    void win(int level, const char* rank) {
        executor._selectedLevelIdFromMainMenu(levelId(0, level));
        core.SIGNAL_LEVEL_COMPLETED.dispatch(true, rank);
    }
    std::unique_ptr<PlayerProfile> profile;
    PrototypesFactoryHeadless kinds;
    GameCoreMediator core{[] { return 0.5; }, kinds};
    LevelExecuteMobileMediator executor{core};
};

void handOver(LocalStorage& store, const PlayerProfile& p) {
    store._setAllStorages({p._getGlobalDataStorage(), p._getLeaderBoardStorage(), p._getLevelProgressStorage(),
                           p._getTimeIncerementStorage(), p._getOfferStorage(), p._getNewsStorage(),
                           p._getLevelIndexStorage()});
}

// What the level records say was won, beside what the profile counts.
void expectAgreesWithItsLevelRecords(const PlayerProfile& p) {
    static const int kLevels[] = {30, 30, 45, 60, 75, 90};
    int goldFishAll = 0, completedAll = 0;
    for (int w = 0; w < 6; ++w) {
        int stars = 0, goldFish = 0, completed = 0;
        for (int j = 0; j < kLevels[w]; ++j) {
            const std::string rank = p._getLevelAchievements(levelId(w, j)).value_or("none");
            stars += rank == "ach1" ? 1 : rank == "ach2" ? 2 : rank == "ach3" || rank == "ach4" ? 3 : 0;
            goldFish += rank == "ach4";
            completed += p._getLevelStatus(levelId(w, j)) == "COMPLETED";
        }
        EXPECT_EQ(p._getWorldStars(worldId(w)), stars) << w;
        EXPECT_EQ(p._getWorldGoldFishies(worldId(w)), goldFish) << w;
        EXPECT_EQ(p._getWorldLevelsCompleted(worldId(w)), completed) << w;
        goldFishAll += goldFish;
        completedAll += completed;
    }
    EXPECT_EQ(p._getWorldGlobalGoldFishies(), goldFishAll);
    EXPECT_EQ(p._getLevelCompletedCounter(), completedAll);
}

class StoreRecoveryTest : public ::testing::Test {
protected:
    StoreRecoveryTest() { playerProfile::GoldLogic::_setDefaultCoins(0); }

    std::unique_ptr<LocalStorage> open() { return std::make_unique<LocalStorage>("1.0", rt, folder.path()); }

    // Four levels won and saved ("older"), two more won and saved: the road.
    void playTheRoad() {
        auto store = open();
        Game game(PlayerProfile::_getDefaultPlayerProfile(tree.database, tree.categories, rt), tree);
        handOver(*store, *game.profile);
        store->_firstRunCompleted();
        for (int j = 0; j < 4; ++j) game.win(j, kRanks[j]);
        handOver(*store, *game.profile);
        store->_flushAll();
        fs::create_directories(older);
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().extension() == ".json") fs::copy_file(entry.path(), older / entry.path().filename());
        for (int j = 4; j < 6; ++j) game.win(j, kRanks[j]);
        handOver(*store, *game.profile);
        store->_flushAll();
    }

    // The next start, as the application base makes it.
    Game start() {
        auto store = open();
        auto p = std::make_unique<PlayerProfile>(rt);
        p->_initPlayerProfile(store->_getGlobalDataStorage(), store->_getLeaderBoardStorage(),
                              store->_getLevelProgressStorage(), store->_getTimeIncerementStorage(),
                              store->_getOfferStorage(), store->_getNewsStorage(), store->_getLevelIndexStorage());
        p->_setRecoveredFromBackup(!store->_recoveredStores().empty());
        p->_updateProfileVersion(tree.database, tree.categories);
        return Game(std::move(p), tree);
    }

    platform::HeadlessRuntime rt;
    profiletest::Tree tree;
    testsupport::TemporaryFolder folder{"morvi-store-recovery"};
    fs::path older = folder.path() / "older";
};

TEST_F(StoreRecoveryTest, EachStoreLostOrBackFromAnOlderBackupLeavesAProfileThatAgreesWithItself) {
    for (std::string_view base : LocalStorage::STORE_NAMES) {
        for (const bool bothGone : {false, true}) {
            const std::string name = std::string(base) + "1.0.json";
            SCOPED_TRACE(name + (bothGone ? ": both copies gone" : ": damaged, the backup one save older"));
            fs::remove_all(folder.path());
            fs::create_directories(folder.path());
            playTheRoad();
            if (bothGone) {
                fs::remove(folder.path() / name);
                fs::remove(folder.path() / (name + ".bak"));
            } else {
                // The save was cut off between the file and its backup, and the file was then damaged.
                fs::copy_file(older / name, folder.path() / (name + ".bak"), fs::copy_options::overwrite_existing);
                std::ofstream(folder.path() / name) << "{\"storage\":{\"cut";
            }

            testing::internal::CaptureStderr();
            Game game = start();
            testing::internal::GetCapturedStderr();
            PlayerProfile& p = *game.profile;
            expectAgreesWithItsLevelRecords(p);
            // Every level up to where the other stores say the player got is open again.
            for (int j = 0; j <= 6; ++j) EXPECT_NE(p._getLevelStatus(levelId(0, j)), "LOCKED") << j;

            // The road played again counts each level once.
            for (int j = 0; j < 6; ++j) game.win(j, kRanks[j]);
            expectAgreesWithItsLevelRecords(p);
            EXPECT_EQ(p._getLevelCompletedCounter(), 6);
            EXPECT_EQ(p._getWorldGlobalGoldFishies(), 3);
            EXPECT_EQ(p._getWorldStars(worldId(0)), 15);
        }
    }
}

TEST_F(StoreRecoveryTest, ARestoredStoreIsWrittenBackAndNamedToTheProfileOnce) {
    playTheRoad();
    fs::remove(folder.path() / "levelsProgress_v1.0.json");
    testing::internal::CaptureStderr();
    {
        auto store = open();
        EXPECT_EQ(store->_recoveredStores(), std::vector<std::string>{"levelsProgress_v"});
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(folder.path() / "levelsProgress_v1.0.json"));
    EXPECT_TRUE(open()->_recoveredStores().empty());
}

}  // namespace
}  // namespace morvi::engine::test
