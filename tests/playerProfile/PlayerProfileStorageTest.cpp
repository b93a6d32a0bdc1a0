/*
 * Checks that a profile written to disk by one LocalStorage reads back the same through another.
 * Each test fills a profile, hands its seven sections to a store and flushes, then drops both and
 * opens a new store over the same temporary directory. Only the runtime, the directory and the
 * level tree carry over between those steps, so the later profile is built from what the earlier
 * store left behind.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/PlayerProfile.h"
#include "playerProfile/storage/LocalStorage.h"
#include "ProfileTestSupport.h"

namespace fs = std::filesystem;
using morvi::platform::HeadlessRuntime;
using morvi::platform::Value;
using morvi::playerProfile::LocalStorage;
using morvi::playerProfile::PlayerProfile;
using profiletest::levelId;
using profiletest::Tree;

namespace {

class PlayerProfileStorage : public ::testing::Test {
protected:
    PlayerProfileStorage() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // finished name is read back from the same one.
        std::string pattern = (fs::temp_directory_path() / "morvi-profile-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
    }
    ~PlayerProfileStorage() override {
        // The error_code form keeps a failed clean-up from throwing out of the destructor, which
        // would end the test run.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::unique_ptr<LocalStorage> open() { return std::make_unique<LocalStorage>("1.0", rt, dir); }

    static void handOver(LocalStorage& store, const PlayerProfile& p) {
        // The order matters: load passes the same seven sections to _initPlayerProfile in this
        // order.
        store._setAllStorages({p._getGlobalDataStorage(), p._getLeaderBoardStorage(), p._getLevelProgressStorage(),
                               p._getTimeIncerementStorage(), p._getOfferStorage(), p._getNewsStorage(),
                               p._getLevelIndexStorage()});
    }

    // A later start: the profile over the sections the stores read back.
    std::unique_ptr<PlayerProfile> load(LocalStorage& store) {
        auto p = std::make_unique<PlayerProfile>(rt);
        p->_initPlayerProfile(store._getGlobalDataStorage(), store._getLeaderBoardStorage(),
                              store._getLevelProgressStorage(), store._getTimeIncerementStorage(),
                              store._getOfferStorage(), store._getNewsStorage(), store._getLevelIndexStorage());
        return p;
    }

    // Copies the values out from behind their pointers, so a snapshot can still be compared once
    // its profile is gone.
    static std::vector<Value> contents(const PlayerProfile& p) {
        return {*p._getGlobalDataStorage(), *p._getLeaderBoardStorage(), *p._getLevelProgressStorage(),
                *p._getTimeIncerementStorage(), *p._getOfferStorage(), *p._getNewsStorage(),
                *p._getLevelIndexStorage()};
    }

    HeadlessRuntime rt;
    fs::path dir;
    Tree tree;
};

}  // namespace

TEST_F(PlayerProfileStorage, FirstRunProfileSurvivesARestart) {
    std::vector<Value> saved;
    {
        auto store = open();
        ASSERT_TRUE(store->_isFirstRun());
        auto p = PlayerProfile::_getDefaultPlayerProfile(tree.database, tree.categories, rt);
        EXPECT_EQ(p->_getGlobalTimeFirstRun(), rt.wallClock());
        handOver(*store, *p);
        store->_firstRunCompleted();
        store->_flushAll();

        // Later changes reach the device through the shared maps, signal or not.
        p->_setPlayerSoftCurrency(120);
        // The first-run queue holds offer-solution twice; one shift leaves the single entry
        // expected after the restart.
        p->_offerShiftID("offer-category-special");
        p->_readNewsIdPush("newsReadMessagesIds", "n7");
        store->_flushAll();
        saved = contents(*p);
    }

    auto store = open();
    EXPECT_FALSE(store->_isFirstRun());
    auto p = load(*store);
    // A first-run profile already carries its update marks, so a later start finds nothing to
    // migrate.
    EXPECT_FALSE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(contents(*p), saved);
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 120);
    EXPECT_EQ(p->_arrayGetClone("offer-category-special"), (std::vector<std::string>{"offer-solution"}));
    EXPECT_EQ(p->_newsReadArrayGetClone("newsReadMessagesIds"), (std::vector<std::string>{"n7"}));
    EXPECT_EQ(p->_getLeaderBoardData(), nullptr);
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 0)), "READY_TO_PLAY");
    // Worlds 0 to 4 hold 30 + 30 + 45 + 60 + 75 = 240 levels, so position 329 is level 329 - 240 =
    // 89 of world 5.
    EXPECT_EQ(p->_getLevelByIndex(329), "classic/world_5/level_89");
}

TEST_F(PlayerProfileStorage, AStoredOldProfileIsMigratedAndSavedOnTheNextFlush) {
    {
        // An earlier release's profile: progress without the level rebuild.
        auto store = open();
        auto p = std::make_unique<PlayerProfile>(rt);
        p->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Marks only the first six updates as done, which leaves later ones for
        // _updateProfileVersion to apply.
        for (const char* m : {"update1", "update2", "update3", "update4", "update5", "update6"})
            p->_setUpdateVersionProfile(m);
        for (int j = 0; j < 5; ++j) {
            p->_setLevelStatus(levelId(0, j), "COMPLETED");
            p->_setLevelAchievements(levelId(0, j), "ach4");
        }
        p->_setLevelStatus(levelId(0, 5), "READY_TO_PLAY");
        p->_setPlayerLastReadyToBuyLevel(levelId(0, 5));
        p->_setPlayerMaxLevelPlayed(levelId(0, 5));
        handOver(*store, *p);
        store->_flushAll();
    }
    std::vector<Value> migrated;
    {
        auto store = open();
        auto p = load(*store);
        ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
        handOver(*store, *p);
        store->_flushAll();
        migrated = contents(*p);
    }
    auto store = open();
    auto p = load(*store);
    // The marks were saved with the migrated data, so the next start does not migrate again.
    EXPECT_FALSE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(contents(*p), migrated);
    // The old profile stored no world counts. These come from the migration, where five levels at
    // ach4 give 5 gold fish and 5 * 3 = 15 stars.
    EXPECT_EQ(p->_getWorldGoldFishies("classic/world_0"), 5);
    EXPECT_EQ(p->_getWorldStars("classic/world_0"), 15);
    EXPECT_EQ(p->_getSavedLevelProgress().size(), 330u);
}
