// A profile played for a while is saved into a folder of stores, the folder is
// damaged the way a device can damage it, and the next start must keep what
// the intact files still hold.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/GAchStatus.h"
#include "playerProfile/GoldLogic.h"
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
using profiletest::worldId;

namespace {

// Each test gets its own folder, filled by the constructor before the body runs. A test damages
// files there, then calls open() for a new LocalStorage on the same folder and start() to load a
// profile from it. The damage has to be written before open(), or the profile is built from intact
// stores.
class PlayerProfileMends : public ::testing::Test {
protected:
    PlayerProfileMends() {
        std::string pattern = (fs::temp_directory_path() / "morvi-mends-XXXXXX").string();
        // mkdtemp writes the generated name over the X's in place, hence the mutable string.
        // gtest's ASSERT macros cannot be used in a constructor, so a failure throws.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        saveAPlayedProfile();
    }
    ~PlayerProfileMends() override {
        // With an error_code remove_all reports a failure instead of throwing, which in a
        // destructor would end the process.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::unique_ptr<LocalStorage> open() { return std::make_unique<LocalStorage>("1.0", rt, dir); }

    // The sections go in the same order as the arguments of _initPlayerProfile; two swapped here
    // would end up under each other's store.
    static void handOver(LocalStorage& store, const PlayerProfile& p) {
        store._setAllStorages({p._getGlobalDataStorage(), p._getLeaderBoardStorage(), p._getLevelProgressStorage(),
                               p._getTimeIncerementStorage(), p._getOfferStorage(), p._getNewsStorage(),
                               p._getLevelIndexStorage()});
    }

    // World 0 done with every gold fish, world 1 opened; a nickname, coins and a table.
    void saveAPlayedProfile() {
        auto store = open();
        auto p = PlayerProfile::_getDefaultPlayerProfile(tree.database, tree.categories, rt);
        // Handed over before the setters run: store and profile share the sections, so the writes
        // below reach the files at the flush without another call.
        handOver(*store, *p);
        store->_firstRunCompleted();
        // At ach4 each level is worth 3 stars and 1 gold fish, so these 30 records alone must
        // later yield 90 stars and 30 gold fish for world 0.
        for (int j = 0; j < 30; ++j) {
            p->_setLevelStatus(levelId(0, j), "COMPLETED");
            p->_setLevelAchievements(levelId(0, j), "ach4");
            p->_setLevelCompletedTimes(levelId(0, j), 2);
        }
        p->_setLevelStatus(levelId(1, 0), "READY_TO_PLAY");
        p->_setWorldStatus(worldId(0), "COMPLETED");
        p->_setWorldStatus(worldId(1), "READY_TO_PLAY");
        p->_setWorldGoldFishies(worldId(0), 30);
        p->_setWorldGlobalGoldFishies(30);
        p->_setLevelCompletedCounter(30);
        p->_setPlayerLastReadyToBuyLevel(levelId(1, 0));
        p->_setPlayerMaxLevelPlayed(levelId(1, 0));
        p->_setPlayerSoftCurrency(940);
        p->_setPlayerName("Quillo");
        p->_setLeaderBoardData(Value("table"));
        p->_setPlayerActionTimes("playerActionRateUsTimes", 3);
        // Twice, so that every store also has its backup.
        store->_flushAll();
        store->_flushAll();
        savedLevels = *p->_getLevelProgressStorage();
    }

    // Truncates the store and its backup and leaves JSON cut off in the middle, so neither copy
    // can be read. The name includes the version given to LocalStorage, as in global_v1.0.
    void breakStore(const std::string& name) {
        for (const char* suffix : {".json", ".json.bak"}) std::ofstream(dir / (name + suffix)) << "{\"storage\": {br";
    }

    // A later start, as the application base makes it.
    std::unique_ptr<PlayerProfile> start(LocalStorage& store) {
        // However damaged the folder is, it must not pass for a new install.
        EXPECT_FALSE(store._isFirstRun());
        auto p = std::make_unique<PlayerProfile>(rt);
        p->_initPlayerProfile(store._getGlobalDataStorage(), store._getLeaderBoardStorage(),
                              store._getLevelProgressStorage(), store._getTimeIncerementStorage(),
                              store._getOfferStorage(), store._getNewsStorage(), store._getLevelIndexStorage());
        // Runs on the loaded sections; the hand-over follows it so that a flush saves the sections
        // the profile holds after the update.
        p->_updateProfileVersion(tree.database, tree.categories);
        handOver(store, *p);
        return p;
    }

    HeadlessRuntime rt;
    fs::path dir;
    Tree tree;
    Value savedLevels;
};

}  // namespace

// With the global store gone, world states, sums and the counter have to come from the level
// records: 30 completed levels in world 0, one open level in world 1, nothing played in world 2.
TEST_F(PlayerProfileMends, ADamagedGlobalStoreKeepsTheLevelsAndRebuildsTheWorldsFromThem) {
    breakStore("global_v1.0");
    auto store = open();
    auto p = start(*store);

    EXPECT_EQ(*p->_getLevelProgressStorage(), savedLevels);
    EXPECT_EQ(p->_getWorldStatus(worldId(0)), "COMPLETED");
    EXPECT_EQ(p->_getWorldStatus(worldId(1)), "READY_TO_PLAY");
    EXPECT_EQ(p->_getWorldStatus(worldId(2)), "LOCKED");
    EXPECT_EQ(p->_getWorldGoldFishies(worldId(0)), 30);
    EXPECT_EQ(p->_getWorldStars(worldId(0)), 90);
    EXPECT_EQ(p->_getWorldGlobalGoldFishies(), 30);
    EXPECT_EQ(p->_getLevelCompletedCounter(), 30);
    // Both pointers were lost with the global store; level 0 of world 1 is the newest open level,
    // so they return to it.
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), levelId(1, 0));
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), levelId(1, 0));
    // Nothing else holds the coins: a new profile's; the other stores keep theirs.
    EXPECT_EQ(p->_getPlayerSoftCurrency(), morvi::playerProfile::GoldLogic::_DEFAULT_GOLD_IN_PLAYER_PROFILE);
    EXPECT_EQ(*p->_getLeaderBoardData(), Value("table"));
    EXPECT_EQ(p->_getPlayerActionTimes("playerActionRateUsTimes"), 3);

    // What was rebuilt is saved and reads back as it is.
    store->_flushAll();
    // Copied before the second start, which must find nothing left to mend.
    const Value global = *p->_getGlobalDataStorage();
    auto again = open();
    auto q = start(*again);
    EXPECT_EQ(*q->_getGlobalDataStorage(), global);
}

// The global store stays intact here: pointers, world states, coins and name come from it, while
// all 330 level records and the index are made anew.
TEST_F(PlayerProfileMends, LostLevelProgressIsANewProfilesWithTheWorldsPlayedStillOpen) {
    breakStore("levelsProgress_v1.0");
    breakStore("levelIndex_v1.0");
    auto store = open();
    auto p = start(*store);

    EXPECT_EQ(p->_getSavedLevelProgress().size(), 330u);
    EXPECT_EQ(p->_getLevelByIndex(329), levelId(5, 89));
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), levelId(1, 0));
    // The intact pointer names this level, so it must be open although its record was lost.
    EXPECT_EQ(p->_getLevelStatus(levelId(1, 0)), "READY_TO_PLAY");
    EXPECT_EQ(p->_getWorldStatus(worldId(0)), "COMPLETED");
    EXPECT_EQ(p->_getWorldStatus(worldId(1)), "READY_TO_PLAY");
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 940);
    EXPECT_EQ(p->_getPlayerName(), "Quillo");
}

TEST_F(PlayerProfileMends, AMissingOrStrangeFirstRunFlagIsNoNewInstall) {
    // A missing flag, an unknown word and a value of the wrong kind. The coins and levels checked
    // below show that no default profile replaced the saved one.
    for (const Value& flag : {Value(), Value("yes"), Value(Value::list())}) {
        {
            morvi::platform::LocalStore global("global_v1.0", dir);
            if (flag.isNull())
                global.remove("firstRun");
            else
                global.setValue("firstRun", flag);
            global.flush();
        }
        auto store = open();
        auto p = start(*store);
        EXPECT_EQ(p->_getPlayerSoftCurrency(), 940);
        EXPECT_EQ(*p->_getLevelProgressStorage(), savedLevels);
    }
}

TEST_F(PlayerProfileMends, StoredValuesOfTheWrongKindFallBackAndAreNotSavedBack) {
    // One damaged attribute: bad is written at storage[id][attribute] of the named store, and
    // expected is what the same place must hold on disk after a start and a flush, always as text.
    struct Case {
        const char* store;
        std::string id;
        std::string attribute;
        Value bad;
        Value expected;
    };
    // A bad first-run time falls back to the current time, so the comparison relies on the
    // headless clock reading the same here as during each start.
    const Value now(std::to_string(static_cast<long long>(rt.wallClock())));
    // Covers wrong kinds, numbers out of range or not whole, and unknown words. A bad level state
    // falls back to LOCKED even inside a completed world.
    const std::vector<Case> cases = {
        {"global_v1.0", "globalGold", "globalGold", Value(Value::List{1, 2}), Value("200")},
        {"global_v1.0", "globalApplicationStarts", "globalApplicationStarts", Value("-3"), Value("0")},
        {"global_v1.0", "globalTimeFirstRun", "globalTimeFirstRun", Value("NaN"), now},
        {"global_v1.0", "globalPayment", "globalPayment", Value("maybe"), Value("false")},
        // Dropped, then worked out again from the level records (30 gold fish).
        {"global_v1.0", worldId(0), "worldStars", Value("1.5"), Value("90")},
        {"global_v1.0", worldId(2), "state", Value("OPEN"), Value("LOCKED")},
        {"levelsProgress_v1.0", levelId(0, 4), "state", Value("WON"), Value("LOCKED")},
        {"levelsProgress_v1.0", levelId(0, 4), "completedTimes", Value("1e12"), Value("0")},
        {"levelsProgress_v1.0", levelId(0, 5), "achievements", Value(Value::map()), Value("none")},
        {"timeIncremet_v1.0", "playerActionIncremet", "playerActionRateUsTimes", Value("-1"), Value("0")},
        {"global_v1.0", "ALIEN", "skinBought", Value("bogus"), Value("TECHNIC")},
        {"global_v1.0", "CLASSIC", "skinBought", Value(Value::list()), Value("STATUS_READY_TO_USE")},
        {"global_v1.0", "skinActivated", "skinActivated", Value("PURPLE"), Value("CLASSIC")},
    };
    for (const Case& c : cases) {
        // Without a newly saved folder the damage or the mended values of the case before would
        // still be there, in the stores or their backups.
        fs::remove_all(dir);
        fs::create_directories(dir);
        saveAPlayedProfile();
        {
            morvi::platform::LocalStore file(c.store, dir);
            (*file.field("storage"))[c.id][c.attribute] = c.bad;
            file.flush();
        }
        auto store = open();
        auto p = start(*store);
        // Saved and read again through a separate LocalStore, so the check covers the file and not
        // just the profile in memory.
        store->_flushAll();
        morvi::platform::LocalStore file(c.store, dir);
        const Value& record = std::as_const(*file.field("storage"))[c.id];
        EXPECT_EQ(record[c.attribute], c.expected) << c.id << " " << c.attribute;
        // The rest of the profile is untouched.
        EXPECT_EQ(p->_getPlayerName(), "Quillo") << c.attribute;
        if (std::string(c.store) != "levelsProgress_v1.0") {
            EXPECT_EQ(*p->_getLevelProgressStorage(), savedLevels) << c.attribute;
        }
    }
}

TEST_F(PlayerProfileMends, TrainingRecordsKeepOneKnownStateEachAndALostVersionRecordAddsNothingTwice) {
    Value offersBefore;
    {
        morvi::platform::LocalStore offers("offer_v1.0", dir);
        offersBefore = offers.value("storage");
        morvi::platform::LocalStore file("global_v1.0", dir);
        Value& global = *file.field("storage");
        Value::List& statuses = global["globalAchievementsStatuses"].items();
        ASSERT_EQ(statuses.size(), 12u);
        statuses[0]["_state"] = "bogus";  // MEMORY_1, the one in progress of its chain
        statuses[4]["_state"] = "won";    // MEMORY_LIST_2, behind MEMORY_LIST_1 in progress
        statuses[6]["_shared"] = "yes";   // LOGIC_1
        // LOGIC_1 now stands at index 6 and, as completed, at index 12.
        statuses.push_back(statuses[6]);  // LOGIC_1 again
        statuses.back()["_state"] = "completed";
        statuses.push_back(Value("a training"));
        Value stranger = statuses[1];
        stranger["_achievementId"] = "MEMORY_9";
        statuses.push_back(stranger);
        // And the version record is lost: every migration runs again.
        global.entries().erase("version");
        file.flush();
    }
    auto store = open();
    testing::internal::CaptureStderr();
    auto p = start(*store);
    const std::string said = testing::internal::GetCapturedStderr();
    // Fifteen records go in and twelve come out: the second LOGIC_1, the plain text and MEMORY_9
    // are dropped, while bad fields of a known training are mended in place.
    EXPECT_NE(said.find("training statuses mended: 3 dropped"), std::string::npos) << said;

    const Value::List& statuses = p->_globalAchievementsGet();
    ASSERT_EQ(statuses.size(), 12u);
    // Finds a training by id; an unknown one gives a status with an empty _achievementId, which
    // the MEMORY_9 check relies on.
    const auto state = [&](const std::string& id) {
        for (const Value& entry : statuses)
            if (morvi::playerProfile::GAchStatus::_getGAchStatus(entry)._achievementId == id)
                return morvi::playerProfile::GAchStatus::_getGAchStatus(entry);
        return morvi::playerProfile::GAchStatus(std::nullopt, std::nullopt, std::nullopt);
    };
    // Its chain had nothing left in progress: it goes on at its first open training.
    EXPECT_EQ(state("MEMORY_1")._state, "progress");
    EXPECT_EQ(state("MEMORY_LIST_1")._state, "progress");
    // MEMORY_LIST_1 is still in progress, and a chain has one training in progress at a time, so
    // the unknown word becomes lock.
    EXPECT_EQ(state("MEMORY_LIST_2")._state, "lock");
    // The first record of a training holds.
    EXPECT_EQ(state("LOGIC_1")._state, "progress");
    EXPECT_FALSE(state("LOGIC_1")._shared);
    EXPECT_FALSE(state("MEMORY_9")._achievementId);
    for (const char* marker : {"update1", "update2", "update3", "LEVEL_INDEXED", "update7", "update9_fixOldStatAndUsers"})
        EXPECT_TRUE(p->_getUpdateVersionProfile(marker)) << marker;
    // The offer queues were not filled a second time.
    EXPECT_EQ(*p->_getOfferStorage(), offersBefore);
    // Nor was the progress touched.
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 940);
    EXPECT_EQ(p->_getLevelCompletedCounter(), 30);
}
