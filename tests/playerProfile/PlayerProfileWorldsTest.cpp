/*
 * Pins down what the profile stores for worlds and levels and how it reads back, from an empty
 * profile up to the complete first-run state. Values go in through setters, hand-built sections or
 * the first-run factory. They come out both through the getters and as raw section records, so the
 * stored keys and texts are checked along with the results. Getters fall back to a default when a
 * record is missing or malformed, while the setters impose no order of states.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playerProfile/GAchModelProfile.h"
#include "playerProfile/GAchStatus.h"
#include "playerProfile/PlayerProfile.h"
#include "ProfileTestSupport.h"

using morvi::platform::Value;
using morvi::playerProfile::GAchModelProfile;
using morvi::playerProfile::GAchStatus;
using morvi::playerProfile::PlayerProfile;
using morvi::playerProfile::PlayerProfileTestAccess;
using profiletest::emptyProfile;
using profiletest::levelId;
using profiletest::NOW;
using profiletest::SignalLog;
using profiletest::Tree;
using profiletest::worldId;
using Lines = std::vector<std::string>;
using Ids = std::set<std::string>;

namespace {

// Levels in worlds 0 to 5, 330 in all. World 6 is left out because its first-run record is
// COMMING_SOON and no level of it is stored.
constexpr int LEVELS[6] = {30, 30, 45, 60, 75, 90};

Ids idsOf(const Value& map) {
    Ids ids;
    for (const auto& [id, value] : map.entries()) ids.insert(id);
    return ids;
}

// A record of attribute texts, written out.
Value record(std::initializer_list<std::pair<const char*, const char*>> fields) {
    // Numbers and flags are passed as text too, since that is how the profile keeps them: 3 is "3"
    // and true is "true".
    Value r = Value::map();
    for (const auto& [k, v] : fields) r[k] = Value(v);
    return r;
}

}  // namespace

// No section holds a record here, so each getter answers from its fallback. A world's status falls
// back to the text "null", not to an absent value. A level's achievement is absent (nullopt),
// which differs from the rank "none" that a first-run level has stored.
TEST(PlayerProfileWorlds, MissingRecordsReadAsTheirDefaults) {
    auto p = emptyProfile();
    EXPECT_EQ(p->_getWorldStatus("classic/world_9"), "null");
    EXPECT_EQ(p->_getWorldStars("classic/world_9"), 0);
    EXPECT_EQ(p->_getWorldStarsTotal("classic/world_9"), 0);
    EXPECT_EQ(p->_getWorldGoldFishies("classic/world_9"), 0);
    EXPECT_EQ(p->_getWorldGoldFishiesTotal("classic/world_9"), 0);
    EXPECT_EQ(p->_getWorldLevelsCompleted("classic/world_9"), 0);
    EXPECT_EQ(p->_getWorldLevelsTotal("classic/world_9"), 0);
    EXPECT_FALSE(p->_getWorldVideoPlayed("classic/world_9"));
    EXPECT_EQ(p->_getLevelStatus("classic/world_0/level_99"), "LOCKED");
    EXPECT_EQ(p->_getLevelAchievements("classic/world_0/level_99"), std::nullopt);
    EXPECT_EQ(p->_getLevelCompledTimes("classic/world_0/level_99"), 0);
    EXPECT_EQ(p->_getLevelTryToCompleted("classic/world_0/level_99"), 0);
    EXPECT_EQ(p->_getLevelSolutionCounter("classic/world_0/level_99"), 0);
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), std::nullopt);
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), std::nullopt);
    EXPECT_EQ(p->_getWorldGlobalGoldFishiesTotal(), 0);
    EXPECT_TRUE(p->_getSavedLevelProgress().empty());
}

// Feeds malformed sections straight into the profile: unknown words, and a list or a number where
// a record belongs. Each attribute is judged by itself, so record b loses its state but keeps
// ach4.
TEST(PlayerProfileWorlds, UnknownStoredStatusWordsReadAsTheDefaults) {
    auto global = std::make_shared<Value>(Value::map());
    (*global)["classic/world_0"] = record({{"state", "OPEN"}});
    (*global)["classic/world_1"] = record({{"state", "COMMING_SOON"}});
    (*global)["classic/world_2"] = Value(Value::List{"state"});
    auto levels = std::make_shared<Value>(Value::map());
    (*levels)["a"] = record({{"state", "done"}, {"achievements", "ach7"}});
    (*levels)["b"] = record({{"state", "COMMING_SOON"}, {"achievements", "ach4"}});
    (*levels)["c"] = Value(7);
    auto p = emptyProfile();
    p->_initPlayerProfile(global, nullptr, levels, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(p->_getWorldStatus("classic/world_0"), "null");
    EXPECT_EQ(p->_getWorldStatus("classic/world_1"), "COMMING_SOON");
    EXPECT_EQ(p->_getWorldStatus("classic/world_2"), "null");
    EXPECT_EQ(p->_getLevelStatus("a"), "LOCKED");
    EXPECT_EQ(p->_getLevelAchievements("a"), std::nullopt);
    EXPECT_EQ(p->_getLevelStatus("b"), "LOCKED") << "a level is never coming soon";
    EXPECT_EQ(p->_getLevelAchievements("b"), "ach4");
    EXPECT_EQ(p->_getLevelStatus("c"), "LOCKED");
}

TEST(PlayerProfileWorlds, RecordsTakeAnyStateInAnyOrder) {
    auto p = emptyProfile();
    const std::string level = levelId(3, 7), world = worldId(3);
    // The level executor's first win, then a coupon locking it again: no order is enforced.
    for (const char* state : {"READY_TO_BUY", "READY_TO_PLAY", "COMPLETED", "LOCKED", "COMPLETED"}) {
        p->_setLevelStatus(level, state);
        EXPECT_EQ(p->_getLevelStatus(level), state);
    }
    for (const char* state : {"READY_TO_BUY", "READY_TO_PLAY", "COMPLETED", "LOCKED", "COMMING_SOON"}) {
        p->_setWorldStatus(world, state);
        EXPECT_EQ(p->_getWorldStatus(world), state);
    }
    for (const char* rank : {"none", "ach1", "ach2", "ach3", "ach4"}) {
        p->_setLevelAchievements(level, rank);
        EXPECT_EQ(p->_getLevelAchievements(level), rank);
    }
    p->_setLevelCompletedTimes(level, 3);
    p->_setLevelTryToCompleted(level, 4);
    p->_setLevelSolutionCounter(level, 2);
    p->_setWorldStars(world, 17);
    p->_setWorldGoldFishies(world, 4);
    p->_setWorldLevelsCompleted(world, 9);
    p->_setWorldVideoPlayed(world, true);
    // as_const selects the read-only lookup; the other operator[] is the one that adds entries, as
    // record uses it. Each attribute shows its last write, and some stored keys differ from the
    // setter names: _setLevelTryToCompleted writes tryToContinue and _setLevelSolutionCounter
    // writes solutionUsed.
    EXPECT_EQ(std::as_const(*p->_getLevelProgressStorage())[level],
              record({{"state", "COMPLETED"},
                      {"achievements", "ach4"},
                      {"completedTimes", "3"},
                      {"tryToContinue", "4"},
                      {"solutionUsed", "2"}}));
    // The key wordlLevelCompleted is spelled as it is stored. A getter looking for another
    // spelling would find nothing in saved records.
    EXPECT_EQ(std::as_const(*p->_getGlobalDataStorage())[world],
              record({{"state", "COMMING_SOON"},
                      {"worldStars", "17"},
                      {"worldGoldFishies", "4"},
                      {"wordlLevelCompleted", "9"},
                      {"worldVideoPlayed", "true"}}));
    // Many writes to one level leave one record, and world ids do not appear among the levels.
    EXPECT_EQ(p->_getSavedLevelProgress(), (std::vector<std::string>{level}));
}

// One call derives three totals from the level count: 45 levels give 45 * 3 = 135 stars, 45 gold
// fish and 45 levels. Each write sends its own signal and then CHANGED, so three writes make six
// lines, in that order.
TEST(PlayerProfileWorlds, WorldStatsStoreTheTotalsWithSixSignals) {
    auto p = emptyProfile();
    SignalLog log(*p);
    PlayerProfileTestAccess::setWorldStats(*p, "classic/world_2", 45);
    EXPECT_EQ(p->_getWorldStarsTotal("classic/world_2"), 135);
    EXPECT_EQ(p->_getWorldGoldFishiesTotal("classic/world_2"), 45);
    EXPECT_EQ(p->_getWorldLevelsTotal("classic/world_2"), 45);
    EXPECT_EQ(log.take(), (Lines{"WORLD_STARS_TOTAL(classic/world_2,135)", "CHANGED()",
                                 "WORLD_GOLD_FISHIES_TOTAL(classic/world_2,45)", "CHANGED()",
                                 "WORLD_LEVELS_TOTAL(classic/world_2,45)", "CHANGED()"}));
}

// Compares whole records and sections, so an extra attribute or id fails as surely as a missing
// one. Adding anything to the first-run profile therefore means extending the expected values
// here.
TEST(PlayerProfileWorlds, FirstRunProfileInFull) {
    Tree tree;
    auto p = profiletest::firstRunProfile(tree);
    ASSERT_TRUE(p);
    // The factory's result is also the shared instance, the same object and not a copy.
    EXPECT_EQ(PlayerProfile::getInstance(), p.get());
    const Value& global = *p->_getGlobalDataStorage();

    // The global section holds exactly these ids.
    Ids expectedIds = {"playerNickName", "globalGold", "globalPayment", "settingsSoundModel", "skinActivated",
                       "globalTimeFirstRun", "globalApplicationStarts", "playerLastDailyBonusLocalDate",
                       "playerLastDailyBonusValue", "offerLastTime", "globalRateUs", "globalRateUsNever",
                       "globalRateUsLaterTimes", "bossVideo1", "playerLastLevelPlayed", "playerLastLevelReadyToBuy",
                       "wordlGlobalGoldFishies", "wordlGlobalGoldFishiesTotal", "levelsCompleted", "CLASSIC",
                       "SHAPES", "ALIEN", "POOP", "CANDY", "bossRewarded", "version", "globalAchievementsStatuses",
                       "globalAchievementModel"};
    for (int w = 0; w < 7; ++w) expectedIds.insert(worldId(w));
    EXPECT_EQ(idsOf(global), expectedIds);

    // Each id holds a record with one attribute of the same name, as in globalGold: {globalGold:
    // "200"}. The times follow from the fixed clock: globalTimeFirstRun is NOW itself, and
    // offerLastTime is 14400000 ms, four hours, before it. The gold fish total is one per level,
    // 330.
    const std::vector<std::pair<std::string, std::string>> singles = {
        {"playerNickName", ""},
        {"globalGold", "200"},
        {"globalPayment", "false"},
        {"settingsSoundModel", "soundAndMusic"},
        {"skinActivated", "CLASSIC"},
        {"globalTimeFirstRun", "1798761600000"},
        {"globalApplicationStarts", "0"},
        {"playerLastDailyBonusLocalDate", "0"},
        {"playerLastDailyBonusValue", "60"},
        {"offerLastTime", "1798747200000"},
        {"globalRateUs", "false"},
        {"globalRateUsNever", "false"},
        {"globalRateUsLaterTimes", "0"},
        {"bossVideo1", "false"},
        {"playerLastLevelPlayed", "classic/world_0/level_0"},
        {"playerLastLevelReadyToBuy", "classic/world_0/level_0"},
        {"wordlGlobalGoldFishies", "0"},
        {"wordlGlobalGoldFishiesTotal", "330"},
        {"levelsCompleted", "0"},
    };
    for (const auto& [key, text] : singles) {
        SCOPED_TRACE(key);
        EXPECT_EQ(global[key], record({{key.c_str(), text.c_str()}}));
    }
    for (const char* skin : {"CLASSIC", "SHAPES"}) EXPECT_EQ(global[skin], record({{"skinBought", "STATUS_READY_TO_USE"}}));
    for (const char* skin : {"ALIEN", "POOP", "CANDY"}) EXPECT_EQ(global[skin], record({{"skinBought", "TECHNIC"}}));
    EXPECT_EQ(global["bossRewarded"], record({{"boss_1", "false"},
                                              {"boss_2", "false"},
                                              {"boss_3", "false"},
                                              {"boss_4", "false"},
                                              {"boss_5", "false"}}));
    // A first run over the full tree sets these marks itself, so an update check right afterwards
    // has nothing left to do. There is no update8 mark, which is asserted further down.
    EXPECT_EQ(global["version"], record({{"update1", "update1"},
                                         {"update2", "update2"},
                                         {"update3", "update3"},
                                         {"update4", "update4"},
                                         {"update5", "update5"},
                                         {"update6", "update6"},
                                         {"LEVEL_INDEXED", "LEVEL_INDEXED"},
                                         {"update7", "update7"},
                                         {"update9_fixOldStatAndUsers", "update9_fixOldStatAndUsers"}}));

    for (int w = 0; w < 6; ++w) {
        SCOPED_TRACE(worldId(w));
        // Totals come from the level count: world 5 has 90 levels, so 90 gold fish and 3 * 90 =
        // 270 stars.
        const std::string n = std::to_string(LEVELS[w]), stars = std::to_string(3 * LEVELS[w]);
        EXPECT_EQ(global[worldId(w)], record({{"state", w == 0 ? "READY_TO_PLAY" : "LOCKED"},
                                              {"worldStars", "0"},
                                              {"worldGoldFishies", "0"},
                                              {"wordlLevelCompleted", "0"},
                                              {"wordlStarsTotal", stars.c_str()},
                                              {"wordlGoldFishiesTotal", n.c_str()},
                                              {"wordlLevesTotal", n.c_str()},
                                              {"worldVideoPlayed", "false"}}));
    }
    // The world still to come has no totals and no completed count at all, rather than zeros.
    EXPECT_EQ(global[worldId(6)],
              record({{"state", "COMMING_SOON"}, {"worldStars", "0"}, {"worldGoldFishies", "0"}, {"worldVideoPlayed", "false"}}));

    // Twelve trainings: the first of each chain in progress.
    const Value::List& statuses = p->_globalAchievementsGet();
    ASSERT_EQ(statuses.size(), 12u);
    const std::vector<std::pair<const char*, const char*>> trainings = {
        {"MEMORY_1", "CATEGORY_MEMORY"},         {"MEMORY_2", "CATEGORY_MEMORY"},
        {"MEMORY_3", "CATEGORY_MEMORY"},         {"MEMORY_LIST_1", "CATEGORY_MEMORY_LIST"},
        {"MEMORY_LIST_2", "CATEGORY_MEMORY_LIST"}, {"MEMORY_LIST_3", "CATEGORY_MEMORY_LIST"},
        {"LOGIC_1", "CATEGORY_LOGIC"},           {"LOGIC_2", "CATEGORY_LOGIC"},
        {"LOGIC_3", "CATEGORY_LOGIC"},           {"LOGIC_LIST_1", "CATEGORY_LOGIC_LIST"},
        {"LOGIC_LIST_2", "CATEGORY_LOGIC_LIST"}, {"LOGIC_LIST_3", "CATEGORY_LOGIC_LIST"}};
    // Chains are three long, so i % 3 == 0 picks 0, 3, 6 and 9: MEMORY_1, MEMORY_LIST_1, LOGIC_1
    // and LOGIC_LIST_1. The order of the trainings list must match the stored order.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(statuses[i], GAchStatus(trainings[i].first, trainings[i].second, i % 3 == 0 ? "progress" : "lock", false)
                                   .toValue());
    ASSERT_NE(p->_getCustomObject("globalAchievementModel"), nullptr);
    // Parsed back into a model, so the test does not depend on how the model is laid out in
    // storage.
    EXPECT_EQ(GAchModelProfile::_getGAchModelProfile(*p->_getCustomObject("globalAchievementModel")),
              GAchModelProfile("", true));

    // Level progress: every level of the six worlds, in world order.
    const Value& levels = *p->_getLevelProgressStorage();
    const Value& index = *p->_getLevelIndexStorage();
    EXPECT_EQ(levels.size(), 330u);
    EXPECT_EQ(index.size(), 330u);
    // Counts on across worlds and does not restart at each one: level 0 of world 1 is at 30, level
    // 0 of world 2 at 60, and the last level at 329.
    int position = 0;
    for (int w = 0; w < 6; ++w)
        for (int j = 0; j < LEVELS[w]; ++j, ++position) {
            const std::string id = levelId(w, j), pos = std::to_string(position);
            SCOPED_TRACE(id);
            EXPECT_EQ(levels[id], record({{"state", position == 0 ? "READY_TO_PLAY" : "LOCKED"},
                                          {"achievements", "none"},
                                          {"completedTimes", "0"},
                                          {"tryToContinue", "0"},
                                          {"levelIndex", pos.c_str()},
                                          {"solutionUsed", "0"}}));
            // The index section is the reverse map, from position to level id, so it must stay in
            // step with the levelIndex kept in each level's record.
            EXPECT_EQ(index[pos], record({{"levelIdByIndex", id.c_str()}}));
        }

    EXPECT_EQ(*p->_getTimeIncerementStorage(),
              Value(Value::Map{{"playerActionIncremet", record({{"ENABLED_VIDEO_BUTTON", "0"},
                                                                 {"playerActionRateUsTimes", "0"},
                                                                 {"globalApplicationTimeCounter", "0"},
                                                                 {"playerActionFirstTimeShowGlobalAchievements", "0"}})}}));
    // The key is present with a null value, which is not the same as an empty section; the getter
    // turns it into nullptr.
    EXPECT_EQ(*p->_getLeaderBoardStorage(), Value(Value::Map{{"leaderBoardData", Value()}}));
    // Each category keeps its queue as one comma-separated text. Repeats are meaningful:
    // offer-skin-poop fills four of the ten skin places, and a shift removes one entry, not every
    // equal one.
    EXPECT_EQ(*p->_getOfferStorage(),
              Value(Value::Map{
                  {"offer-category-skin",
                   record({{"offer-category-skin",
                            "offer-skin-poop,offer-skin-alien,offer-skin-poop,offer-skin-candy,offer-skin-all,"
                            "offer-skin-poop,offer-skin-alien,offer-skin-poop,offer-skin-candy,offer-skin-all"}})},
                  {"offer-category-special", record({{"offer-category-special", "offer-solution,offer-solution"}})},
                  {"offer-category-superweapons",
                   record({{"offer-category-superweapons",
                            "offer-superweapon-implosion,offer-superweapon-implosion,offer-superweapon-transform,"
                            "offer-superweapon-transform,offer-superweapon-all"}})}}));
    EXPECT_EQ(*p->_getNewsStorage(), Value::map());

    // And through the accessors, as the rest of the game reads it.
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 200);
    EXPECT_EQ(p->_getSkinActivated(), "CLASSIC");
    EXPECT_EQ(p->_getPlayerName(), "");
    EXPECT_EQ(p->_getLevelAchievements(levelId(0, 0)), "none");
    // No section checked above holds a record for these two, so 0 is the getters' default.
    EXPECT_EQ(p->_getPlayerLastSessionRefreshTableDate(), 0);
    EXPECT_EQ(p->_getPlayerLastSessionGoldFish(), 0);
    EXPECT_EQ(p->_getLeaderBoardData(), nullptr);
    EXPECT_FALSE(p->_getUpdateVersionProfile("update8"));
    // Spot-checks the ids without fixing their order; they cover single values such as globalGold
    // as well as worlds.
    const std::vector<std::string> progress = p->_getGlobalProgress();
    for (const char* id : {"classic/world_0", "classic/world_6", "globalGold", "bossRewarded"})
        EXPECT_NE(std::find(progress.begin(), progress.end(), id), progress.end()) << id;
}

TEST(PlayerProfileWorlds, FirstRunSkipsWhatTheTreeDoesNotHold) {
    // A first category of grouped worlds adds no world records; an empty world adds no level.
    auto grouped = std::make_shared<morvi::loaders::CategoryDef>();
    grouped->_type = morvi::loaders::CategoryDef::TYPE_TARSK;
    grouped->_categoryID = "tarsk";
    grouped->_worlds.push_back(std::make_shared<morvi::loaders::WorldDef>());
    morvi::loaders::CategoryList categories = {grouped};
    morvi::loaders::MainDataBase database(categories);
    auto p = PlayerProfile::_getDefaultPlayerProfile(database, categories, [] { return NOW; }, [] { return 0.5; });
    EXPECT_EQ(p->_getWorldStatus("tarsk/world_0"), "null");
    // With no level to name, this stays absent, while values that need no tree, such as the soft
    // currency of 200, are set as usual.
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), std::nullopt);
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 200);
    EXPECT_TRUE(p->_getSavedLevelProgress().empty());
    // LEVEL_INDEXED is marked even though there was no level to index, while update1 stays open,
    // so the marks are not set as one block.
    EXPECT_TRUE(p->_getUpdateVersionProfile("LEVEL_INDEXED"));
    EXPECT_FALSE(p->_getUpdateVersionProfile("update1")) << "the update waits for a database it can rebuild from";
}
