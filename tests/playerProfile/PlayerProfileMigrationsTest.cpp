/*
 * Runs PlayerProfile::_updateProfileVersion on hand-built profiles of earlier releases and checks
 * what each migration changes and what it must leave alone. A profile carries a marker for each
 * migration already done, so a test picks the migrations to run by leaving markers out. Old data
 * is written through the setters, or straight into the section maps where it has to be damaged;
 * then comes the update, and the getters show the result. The update returns false when nothing
 * was outstanding or when the rebuild could not run, and the sections must then equal the copies
 * taken before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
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
using profiletest::emptyProfile;
using profiletest::levelId;
using profiletest::NOW;
using profiletest::SignalLog;
using profiletest::Tree;
using profiletest::worldId;
using Texts = std::vector<std::string>;

namespace {

// A profile holding all of these has no migration outstanding. The marker update8, which some old
// profiles carry, is deliberately not in the list and is set by the one test that needs it.
const Texts ALL_MARKERS = {"update1", "update2", "update3",       "update4",
                           "update5", "update6", "LEVEL_INDEXED", "update7",
                           "update9_fixOldStatAndUsers"};

// The names passed in are the migrations a test wants to see run. A name that is not in
// ALL_MARKERS is ignored without notice, which would leave the profile up to date and the update
// returning false.
Texts allMarkersExcept(const Texts& missing) {
    Texts out;
    for (const auto& m : ALL_MARKERS)
        if (std::find(missing.begin(), missing.end(), m) == missing.end()) out.push_back(m);
    return out;
}

// A stored profile of an earlier release: built through the setters, with the given markers.
std::unique_ptr<PlayerProfile> oldProfile(const Texts& markers) {
    auto p = emptyProfile();
    // With an empty list no marker is set, and the whole chain of migrations is outstanding.
    for (const auto& m : markers) p->_setUpdateVersionProfile(m);
    return p;
}

// The seven sections' contents, to compare before and after.
std::vector<Value> contents(const PlayerProfile& p) {
    // The sections are shared pointers, so they are dereferenced and returned by value; keeping
    // the pointers would compare the profile with itself. Element 0 is the global section, which
    // holds the version record.
    return {*p._getGlobalDataStorage(), *p._getLeaderBoardStorage(), *p._getLevelProgressStorage(),
            *p._getTimeIncerementStorage(), *p._getOfferStorage(), *p._getNewsStorage(), *p._getLevelIndexStorage()};
}

// Covers all seven worlds of the category: 0 to 5 have levels, and world 6 is expected as
// COMMING_SOON whatever the migration did to the others.
std::vector<std::string> worldStates(const PlayerProfile& p) {
    std::vector<std::string> states;
    for (int w = 0; w < 7; ++w) states.push_back(p._getWorldStatus(worldId(w)));
    return states;
}

// Levels of world 0 won with the given rank, in the old records' plain shape.
void wonLevels(PlayerProfile& p, int world, int count, const char* rank) {
    // Fills levels 0 to count - 1 of the given world. World sums, the completed counter and the
    // pointers are not set here, so a test that reads them after the update sees what the
    // migration worked out.
    for (int j = 0; j < count; ++j) {
        p._setLevelStatus(levelId(world, j), "COMPLETED");
        p._setLevelAchievements(levelId(world, j), rank);
        p._setLevelCompletedTimes(levelId(world, j), 1);
    }
}

}  // namespace

TEST(PlayerProfileMigrations, AnUpToDateProfileIsLeftAlone) {
    Tree tree;
    auto p = oldProfile(ALL_MARKERS);
    p->_setPlayerSoftCurrency(999);
    p->_setLevelStatus(levelId(0, 0), "COMPLETED");
    // The world sum and the counter agree with the one completed level above, so there is nothing
    // for a recount to correct.
    p->_setWorldLevelsCompleted(worldId(0), 1);
    p->_setLevelCompletedCounter(1);
    const auto before = contents(*p);
    // Attached after the setters, so that the log holds only what the update itself signals.
    SignalLog log(*p);
    EXPECT_FALSE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(contents(*p), before);
    EXPECT_TRUE(log.take().empty());
}

TEST(PlayerProfileMigrations, Update1ReadiesShapesAndResetsRateUs) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"update1"}));
    // An active skin other than CLASSIC, so that the switch back to CLASSIC can be seen.
    p->_setSkinActivated("CANDY");
    p->_setGlobalRateUse(true);
    p->_setGlobalRateUseNever(true);
    p->_setGlobalRateUseLaterTimes(3);
    p->_setPlayerSoftCurrency(75);
    EXPECT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(p->_getSkinStatus("SHAPES"), "STATUS_READY_TO_USE");
    EXPECT_EQ(p->_getSkinActivated(), "CLASSIC");
    EXPECT_FALSE(p->_getGlobalRateUse());
    EXPECT_FALSE(p->_getGlobalRateUseNever());
    EXPECT_EQ(p->_getGlobalRateUseLaterTimes(), 0);
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 75);
    EXPECT_TRUE(p->_getUpdateVersionProfile("update1"));
    EXPECT_FALSE(p->_updateProfileVersion(tree.database, tree.categories)) << "a migration runs once";
}

TEST(PlayerProfileMigrations, Update2ResetsPlayTimeDatesTheOfferAndFillsTheQueues) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"update2"}));
    p->_setPlayerActionTimes("globalApplicationTimeCounter", 55);
    // Queued before the update to show that the migration appends to a queue: this entry must stay
    // in front of the two solution offers.
    p->_offerPushID("offer-category-special", "kept");
    EXPECT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(p->_getPlayerActionTimes("globalApplicationTimeCounter"), 0);
    EXPECT_EQ(p->_getGlobalOfferLastTime(), NOW - 14400000);
    EXPECT_EQ(p->_arrayGetClone("offer-category-special"), (Texts{"kept", "offer-solution", "offer-solution"}));
    // The same run of five offers twice over, poop, alien, poop, candy, all, so the order and the
    // repeats matter as much as the members.
    EXPECT_EQ(p->_arrayGetClone("offer-category-skin"),
              (Texts{"offer-skin-poop", "offer-skin-alien", "offer-skin-poop", "offer-skin-candy", "offer-skin-all",
                     "offer-skin-poop", "offer-skin-alien", "offer-skin-poop", "offer-skin-candy", "offer-skin-all"}));
    EXPECT_EQ(p->_arrayGetClone("offer-category-superweapons"),
              (Texts{"offer-superweapon-implosion", "offer-superweapon-implosion", "offer-superweapon-transform",
                     "offer-superweapon-transform", "offer-superweapon-all"}));
}

TEST(PlayerProfileMigrations, Update3CreditsMemoryTrainingsFromGoldFish) {
    struct Case {
        int completed, goldFish;
        Texts memory;
    };
    // The credit depends on both numbers. With 29 completed levels even 200 gold fish give
    // nothing; from 30 levels on, 14 gold fish give none, 15 complete the first training, 50 the
    // first two, 104 still two, and 105 all three. The training after the last completed one is in
    // progress and the rest are locked.
    const std::vector<Case> cases = {
        {29, 200, {"progress", "lock", "lock"}},       {30, 14, {"progress", "lock", "lock"}},
        {30, 15, {"completed", "progress", "lock"}},   {30, 50, {"completed", "completed", "progress"}},
        {31, 104, {"completed", "completed", "progress"}}, {30, 105, {"completed", "completed", "completed"}},
    };
    Tree tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.completed) + " levels, " + std::to_string(c.goldFish) + " gold fish");
        auto p = oldProfile(allMarkersExcept({"update3"}));
        p->_setLevelCompletedCounter(c.completed);
        p->_setWorldGlobalGoldFishies(c.goldFish);
        // A count other than 0, so that its reset by the migration shows.
        p->_setPlayerActionTimes("playerActionFirstTimeShowGlobalAchievements", 2);
        ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
        const Value::List& list = p->_globalAchievementsGet();
        ASSERT_EQ(list.size(), 12u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(GAchStatus::_getGAchStatus(list[i])._state, c.memory[i]) << "MEMORY_" << i + 1;
        // The gold fish credit the MEMORY chain alone: another chain starts with its first
        // training in progress and its last one locked, in every case of the table.
        EXPECT_EQ(GAchStatus::_getGAchStatus(list[3]), GAchStatus("MEMORY_LIST_1", "CATEGORY_MEMORY_LIST", "progress"));
        EXPECT_EQ(GAchStatus::_getGAchStatus(list[11]), GAchStatus("LOGIC_LIST_3", "CATEGORY_LOGIC_LIST", "lock"));
        EXPECT_EQ(GAchModelProfile::_getGAchModelProfile(*p->_getCustomObject("globalAchievementModel")),
                  GAchModelProfile("", true));
        EXPECT_EQ(p->_getPlayerActionTimes("playerActionFirstTimeShowGlobalAchievements"), 0);
    }
}

TEST(PlayerProfileMigrations, Updates4To6SetOnlyTheirMarkers) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"update4", "update5", "update6"}));
    p->_setPlayerSoftCurrency(10);
    auto before = contents(*p);
    EXPECT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    auto after = contents(*p);
    for (const char* m : {"update4", "update5", "update6"}) {
        EXPECT_TRUE(p->_getUpdateVersionProfile(m));
        // Taking the three new markers out of the copied version record must give back the old
        // contents exactly; anything else these updates touched would make the comparison fail.
        after[0]["version"].erase(m);
    }
    EXPECT_EQ(after, before);
}

TEST(PlayerProfileMigrations, LevelIndexFollowsNaturalOrder) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"LEVEL_INDEXED"}));
    // Stored in an order that plain text sorting would get wrong.
    for (int j : {5, 1, 0, 4, 3, 2}) p->_setLevelStatus(levelId(1, j), "COMPLETED");
    // World 0 is stored after world 1 and backwards, so neither the order of insertion nor that of
    // the worlds' first appearance gives the right index.
    for (int j = 29; j >= 0; --j) p->_setLevelStatus(levelId(0, j), "COMPLETED");
    EXPECT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    // Runs on across the worlds: world 0 takes positions 0 to 29, and the six stored levels of
    // world 1 take 30 to 35.
    int position = 0;
    for (int w = 0; w < 2; ++w)
        for (int j = 0; j < (w == 0 ? 30 : 6); ++j, ++position) {
            EXPECT_EQ(p->_getLevelByIndex(position), levelId(w, j));
            EXPECT_EQ(p->_getLevelIndex(levelId(w, j)), position);
        }
    // Just records that exist are indexed: 30 + 6 levels fill positions 0 to 35, and the next one
    // is empty.
    EXPECT_EQ(p->_getLevelByIndex(36), std::nullopt);
    EXPECT_EQ(p->_getLevelByIndex(2), "classic/world_0/level_2");
    // Sorted as plain text, level_10 would come right after level_1 and stand at position 2.
    EXPECT_EQ(p->_getLevelByIndex(10), "classic/world_0/level_10");
}

TEST(PlayerProfileMigrations, RebuildCarriesOldProgressToTheSameIdsAndRecountsTheWorlds) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"LEVEL_INDEXED", "update7", "update9_fixOldStatAndUsers"}));
    // Thirty levels at 3 stars make 90. Raising level 7 to ach4 below adds a gold fish but no
    // star, so the sum stays 90.
    wonLevels(*p, 0, 30, "ach3");
    p->_setLevelAchievements(levelId(0, 7), "ach4");
    p->_setLevelSolutionCounter(levelId(0, 7), 2);
    (*p->_getLevelProgressStorage())[levelId(0, 7)]["note"] = Value("kept");
    // Six records in world 1: five completed, the last one open. With ach1 and ach2 set on the
    // first two, the world is worth 1 + 2 = 3 stars.
    for (int j = 0; j < 6; ++j) p->_setLevelStatus(levelId(1, j), j < 5 ? "COMPLETED" : "READY_TO_PLAY");
    p->_setLevelAchievements(levelId(1, 0), "ach1");
    p->_setLevelAchievements(levelId(1, 1), "ach2");
    p->_setPlayerLastReadyToBuyLevel(levelId(1, 5));
    p->_setPlayerMaxLevelPlayed(levelId(1, 5));
    p->_setWorldStars(worldId(0), 1);  // stale sums and flags of an earlier release
    p->_setWorldVideoPlayed(worldId(1), true);
    // Leftover totals written straight into the global section; the rebuild has to remove both
    // ids.
    p->m_global._addAttribute("wordlLevesTotal", "wordlLevesTotal", "12");
    p->m_global._addAttribute("wordlLevelCompleted", "wordlLevelCompleted", "12");

    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));

    // The 36 stored records grow to one for each level of the database; levels the old profile
    // never had arrive locked and without a rank.
    EXPECT_EQ(p->_getSavedLevelProgress().size(), 330u);
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 29)), "COMPLETED");
    EXPECT_EQ(p->_getLevelAchievements(levelId(0, 7)), "ach4");
    EXPECT_EQ(p->_getLevelSolutionCounter(levelId(0, 7)), 2);
    EXPECT_EQ(std::as_const(*p->_getLevelProgressStorage())[levelId(0, 7)]["note"], Value("kept"));
    EXPECT_EQ(p->_getLevelStatus(levelId(1, 5)), "READY_TO_PLAY");
    EXPECT_EQ(p->_getLevelStatus(levelId(1, 6)), "LOCKED");
    EXPECT_EQ(p->_getLevelAchievements(levelId(5, 89)), "none");
    EXPECT_EQ(p->_getLevelIndex(levelId(1, 0)), 30);
    EXPECT_EQ(p->_getLevelByIndex(329), "classic/world_5/level_89");

    EXPECT_EQ(p->_getWorldStars(worldId(0)), 90);
    EXPECT_EQ(p->_getWorldGoldFishies(worldId(0)), 1);
    EXPECT_EQ(p->_getWorldLevelsCompleted(worldId(0)), 30);
    EXPECT_EQ(p->_getWorldStars(worldId(1)), 3);
    EXPECT_EQ(p->_getWorldLevelsCompleted(worldId(1)), 5);
    EXPECT_EQ(p->_getWorldStars(worldId(4)), 0);
    // Three stars for each level: 75 levels in world 4 give 225. The gold fish total counts one
    // for each level, hence 330 over all worlds.
    EXPECT_EQ(p->_getWorldStarsTotal(worldId(4)), 225);
    EXPECT_EQ(p->_getWorldLevelsTotal(worldId(5)), 90);
    EXPECT_EQ(p->_getWorldGlobalGoldFishies(), 1);
    EXPECT_EQ(p->_getWorldGlobalGoldFishiesTotal(), 330);
    // 30 levels of world 0 and 5 of world 1; the open level does not count.
    EXPECT_EQ(p->_getLevelCompletedCounter(), 35);
    EXPECT_FALSE(p->_getWorldVideoPlayed(worldId(1)));
    // The rebuild keeps the attribute and stores it as the text false, whereas the final fix
    // removes it altogether.
    EXPECT_EQ(std::as_const(*p->_getGlobalDataStorage())[worldId(1)]["worldVideoPlayed"], Value("false"));
    EXPECT_FALSE(p->_getGlobalDataStorage()->has("wordlLevesTotal"));
    EXPECT_FALSE(p->_getGlobalDataStorage()->has("wordlLevelCompleted"));

    // The pointers end in world 1, so the world before it is completed, world 1 itself is open and
    // the later ones are locked.
    EXPECT_EQ(worldStates(*p), (Texts{"COMPLETED", "READY_TO_PLAY", "LOCKED", "LOCKED", "LOCKED", "LOCKED",
                                      "COMMING_SOON"}));
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), levelId(1, 5));
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), levelId(1, 5));
    EXPECT_TRUE(p->_getUpdateVersionProfile("update7"));
    EXPECT_TRUE(p->_getUpdateVersionProfile("update9_fixOldStatAndUsers"));
    EXPECT_FALSE(p->_getGlobalPayment()) << "the rebuild alone is no final fix";
}

TEST(PlayerProfileMigrations, RebuildCarriesRecordsByPositionWhateverTheirOldIds) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"update7", "update9_fixOldStatAndUsers"}));
    // An old layout, indexed already: position 35 held another world's level.
    p->_setLevelIndexById("classic/world_9/level_3", 35);
    // World 0 has 30 levels, so position 35 is level 5 of world 1 in the present layout. The
    // record has to land there although its old id names a world the database does not have.
    p->_setLevelStatus("classic/world_9/level_3", "COMPLETED");
    p->_setLevelAchievements("classic/world_9/level_3", "ach2");
    p->_setLevelIndex("classic/world_9/level_3", 35);
    p->_setLevelIndexById("classic/world_0/level_0", 0);
    p->_setLevelStatus("classic/world_0/level_0", "COMPLETED");
    p->_setLevelIndex("classic/world_0/level_0", 0);
    p->_setLevelIndexById("classic/world_9/level_4", 36);  // an index entry without a record adds nothing
    p->_setPlayerLastReadyToBuyLevel("classic/world_9/level_3");
    p->_setPlayerMaxLevelPlayed("classic/world_9/level_3");

    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(p->_getLevelStatus(levelId(1, 5)), "READY_TO_PLAY") << "the highest level played is open";
    EXPECT_EQ(p->_getLevelAchievements(levelId(1, 5)), "ach2");
    EXPECT_EQ(p->_getLevelIndex(levelId(1, 5)), 35);
    // Position 36 was indexed but had no record, so its level comes out like one that was never
    // played.
    EXPECT_EQ(p->_getLevelStatus(levelId(1, 6)), "LOCKED");
    EXPECT_EQ(p->_getLevelAchievements(levelId(1, 6)), "none");
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), levelId(1, 5));
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), levelId(1, 5));
    EXPECT_FALSE(p->_getLevelProgressStorage()->has("classic/world_9/level_3"));
    // World 0 counts as completed because the player's pointers lie in world 1, even though a
    // single one of its levels has a record.
    EXPECT_EQ(worldStates(*p), (Texts{"COMPLETED", "READY_TO_PLAY", "LOCKED", "LOCKED", "LOCKED", "LOCKED",
                                      "COMMING_SOON"}));
    // The rank ach2 survives the reopening of the level, so its 2 stars count while its win does
    // not.
    EXPECT_EQ(p->_getWorldStars(worldId(1)), 2);
    EXPECT_EQ(p->_getWorldLevelsCompleted(worldId(0)), 1);
    // Counted once the played level is open again: winning it later is its first win.
    EXPECT_EQ(p->_getWorldLevelsCompleted(worldId(1)), 0);
    EXPECT_EQ(p->_getLevelCompletedCounter(), 1);
}

TEST(PlayerProfileMigrations, StarsAndGoldFishAreRecountedFromRanks) {
    struct Case {
        const char* rank;
        int stars, goldFish;
    };
    const std::vector<Case> cases = {{"none", 0, 0}, {"ach1", 1, 0}, {"ach2", 2, 0}, {"ach3", 3, 0}, {"ach4", 3, 1}};
    Tree tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        auto p = oldProfile(allMarkersExcept({"LEVEL_INDEXED", "update7", "update9_fixOldStatAndUsers"}));
        // The only level record of the profile, so indexing puts it at position 0 and the rebuild
        // hands its rank to level 0 of world 0, where the sums are then read.
        p->_setLevelAchievements(levelId(2, 4), c.rank);
        p->_setPlayerLastReadyToBuyLevel(levelId(0, 0));
        p->_setPlayerMaxLevelPlayed(levelId(0, 0));
        ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
        EXPECT_EQ(p->_getLevelAchievements(levelId(0, 0)), c.rank) << "carried by position, not by id";
        EXPECT_EQ(p->_getWorldStars(worldId(0)), c.stars);
        EXPECT_EQ(p->_getWorldGoldFishies(worldId(0)), c.goldFish);
        EXPECT_EQ(p->_getWorldGlobalGoldFishies(), c.goldFish);
    }
}

TEST(PlayerProfileMigrations, RebuildOpensEverythingWhenTheLastOpenedLevelLiesBeyondTheLastPlayed) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"LEVEL_INDEXED", "update7", "update9_fixOldStatAndUsers"}));
    wonLevels(*p, 0, 30, "ach2");
    p->_setLevelStatus(levelId(1, 0), "READY_TO_PLAY");
    // The last opened level is at position 30 and the last played one at 29. The other rebuild
    // tests keep the two pointers equal; this gap of one is what makes the rebuild open
    // everything.
    p->_setPlayerLastReadyToBuyLevel(levelId(1, 0));
    p->_setPlayerMaxLevelPlayed(levelId(0, 29));
    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(worldStates(*p), (Texts{"COMPLETED", "READY_TO_PLAY", "COMPLETED", "COMPLETED", "COMPLETED",
                                      "COMPLETED", "COMMING_SOON"}));
    // The highest level played is opened again, although it was completed and its world stays
    // COMPLETED.
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 29)), "READY_TO_PLAY");
    // Both pointers move to the very last level, position 329, since nothing is left to open.
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), "classic/world_5/level_89");
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), "classic/world_5/level_89");
}

TEST(PlayerProfileMigrations, FinalFixOpensEverythingForAProfileRebuiltWithoutIt) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"update9_fixOldStatAndUsers"}));
    // What an earlier release's rebuild left, with world 1 reached.
    auto first = profiletest::firstRunProfile(tree);
    // Copies of the first-run sections, so that changing this profile does not write into the one
    // it was taken from.
    p->_initPlayerProfile(std::make_shared<Value>(*first->_getGlobalDataStorage()), nullptr,
                          std::make_shared<Value>(*first->_getLevelProgressStorage()), nullptr, nullptr, nullptr,
                          std::make_shared<Value>(*first->_getLevelIndexStorage()));
    // The first-run profile brings its own version record. It is removed before the markers are
    // set again, or the final fix might already count as done.
    p->m_global._removeId("version");
    for (const auto& m : allMarkersExcept({"update9_fixOldStatAndUsers"})) p->_setUpdateVersionProfile(m);
    wonLevels(*p, 0, 3, "ach4");
    p->_setWorldVideoPlayed(worldId(1), true);
    p->_setSkinActivated("SHAPES");

    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    // Unlike the rebuild, which can leave a world READY_TO_PLAY, the final fix completes all six
    // worlds that have levels, with just three levels won.
    EXPECT_EQ(worldStates(*p), (Texts{"COMPLETED", "COMPLETED", "COMPLETED", "COMPLETED", "COMPLETED", "COMPLETED",
                                      "COMMING_SOON"}));
    for (const char* skin : {"CLASSIC", "ALIEN", "CANDY", "POOP", "SHAPES"})
        EXPECT_EQ(p->_getSkinStatus(skin), "STATUS_READY_TO_USE") << skin;
    EXPECT_EQ(p->_getSkinActivated(), "CLASSIC");
    EXPECT_TRUE(p->_getGlobalPayment());
    for (int w = 0; w < 6; ++w) {
        EXPECT_FALSE(p->_getWorldVideoPlayed(worldId(w)));
        // The getter returns false for a missing attribute as well as for a stored false, so the
        // section itself is checked to see that the attribute is gone.
        EXPECT_FALSE(std::as_const(*p->_getGlobalDataStorage())[worldId(w)].has("worldVideoPlayed"));
    }
    // Opening everything must not hand out or lose ranks: the three ach4 levels still give exactly
    // three gold fish.
    EXPECT_EQ(p->_getWorldGoldFishies(worldId(0)), 3);
    EXPECT_EQ(p->_getWorldStarsTotal(worldId(3)), 180);
    EXPECT_TRUE(p->_getUpdateVersionProfile("update9_fixOldStatAndUsers"));
    EXPECT_FALSE(p->_updateProfileVersion(tree.database, tree.categories));
}

TEST(PlayerProfileMigrations, AnOldUpdate8ProfileIsRebuiltButNotFixed) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"update7", "update9_fixOldStatAndUsers"}));
    // This marker must neither replace update7, so the rebuild still runs, nor bring on the
    // unlocking of the final fix, so payment and skins stay as they were.
    p->_setUpdateVersionProfile("update8");
    p->_setPlayerLastReadyToBuyLevel(levelId(0, 0));
    p->_setPlayerMaxLevelPlayed(levelId(0, 0));
    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_TRUE(p->_getUpdateVersionProfile("update7"));
    EXPECT_FALSE(p->_getGlobalPayment());
    EXPECT_EQ(p->_getSkinStatus("ALIEN"), std::nullopt);
    // Both pointers name the first level and there are no level records, so world 0 is open and
    // nothing beyond it.
    EXPECT_EQ(worldStates(*p), (Texts{"READY_TO_PLAY", "LOCKED", "LOCKED", "LOCKED", "LOCKED", "LOCKED",
                                      "COMMING_SOON"}));
    EXPECT_TRUE(p->_getWorldGlobalGoldFishiesTotal() == 330);
}

TEST(PlayerProfileMigrations, AVeryOldProfileRunsTheWholeChainOnce) {
    Tree tree;
    auto p = oldProfile({});
    // Twelve levels at ach3 give 12 x 3 = 36 stars. The completed counter is never set here, so
    // the 12 expected below must come from the recount.
    wonLevels(*p, 0, 12, "ach3");
    p->_setLevelStatus(levelId(0, 12), "READY_TO_PLAY");
    p->_setPlayerLastReadyToBuyLevel(levelId(0, 12));
    p->_setPlayerMaxLevelPlayed(levelId(0, 12));
    p->_setPlayerSoftCurrency(640);
    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    for (const auto& m : ALL_MARKERS) EXPECT_TRUE(p->_getUpdateVersionProfile(m)) << m;
    EXPECT_EQ(p->_getPlayerSoftCurrency(), 640);
    EXPECT_EQ(p->_getLevelCompletedCounter(), 12);
    EXPECT_EQ(p->_getWorldStars(worldId(0)), 36);
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 12)), "READY_TO_PLAY");
    EXPECT_EQ(p->_globalAchievementsGet().size(), 12u);
}

TEST(PlayerProfileMigrations, DamagedStoresAreCleanedOnTheCopiesAndNeverCrash) {
    Tree tree;
    // Built by hand because the setters cannot be relied on to write such data: text where a
    // record or a list belongs, a number where text belongs. The missing marker records make the
    // whole chain run.
    auto global = std::make_shared<Value>(Value::map());
    (*global)["version"] = Value("update1");  // no record
    (*global)["globalAchievementsStatuses"] = Value("twelve");
    (*global)["playerLastLevelReadyToBuy"]["playerLastLevelReadyToBuy"] = Value(levelId(0, 3));
    (*global)["playerLastLevelPlayed"]["playerLastLevelPlayed"] = Value(17);  // no text
    auto levels = std::make_shared<Value>(Value::map());
    (*levels)[levelId(0, 0)]["state"] = Value("COMPLETED");
    (*levels)[levelId(0, 0)]["achievements"] = Value("ach3");
    (*levels)[levelId(0, 1)]["state"] = Value("WON");       // unknown word
    (*levels)[levelId(0, 1)]["achievements"] = Value("ach9");
    (*levels)[levelId(0, 1)]["completedTimes"] = Value(4);  // no text
    (*levels)[levelId(0, 2)] = Value(Value::List{"COMPLETED"});
    (*levels)[levelId(0, 3)]["state"] = Value("READY_TO_PLAY");
    // An index that covers one level of four. LEVEL_INDEXED is outstanding, so the index is made
    // again from the records that are still usable.
    auto index = std::make_shared<Value>(Value::map());
    (*index)["0"] = Value("classic/world_0/level_0");
    auto p = emptyProfile();
    p->_initPlayerProfile(global, nullptr, levels, nullptr, nullptr, nullptr, index);

    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    for (const auto& m : ALL_MARKERS) EXPECT_TRUE(p->_getUpdateVersionProfile(m)) << m;
    // The text in place of the training list is replaced by a full list of twelve.
    EXPECT_EQ(p->_globalAchievementsGet().size(), 12u);
    EXPECT_EQ(p->_getSavedLevelProgress().size(), 330u);
    // The good records survive: the damaged one at position 2 went, the others closed up.
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 0)), "COMPLETED");
    EXPECT_EQ(p->_getLevelAchievements(levelId(0, 0)), "ach3");
    // Its damaged record went; the stores lost beside it make the levels the
    // player reached open again, at no rank.
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 1)), "READY_TO_PLAY");
    EXPECT_EQ(p->_getLevelAchievements(levelId(0, 1)), "none");
    // The stored number 4 is not text and is dropped, not converted, so the count starts again at
    // 0.
    EXPECT_EQ(std::as_const(*p->_getLevelProgressStorage())[levelId(0, 1)]["completedTimes"], Value("0"));
    // Traced by position: the list stored at level 2 is dropped, so the record of level 3 moves
    // from position 3 to 2. The pointer to level 3 moves with it and now names level 2.
    EXPECT_EQ(p->_getLevelStatus(levelId(0, 2)), "READY_TO_PLAY");
    // The last opened level is carried; the unreadable last-played one falls back to it.
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), levelId(0, 2));
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), levelId(0, 2));
    EXPECT_EQ(worldStates(*p), (Texts{"READY_TO_PLAY", "LOCKED", "LOCKED", "LOCKED", "LOCKED", "LOCKED",
                                      "COMMING_SOON"}));
    // Every stored attribute is text again.
    for (const auto& [id, record] : p->_getLevelProgressStorage()->entries())
        for (const auto& [attribute, value] : record.entries()) EXPECT_TRUE(value.isText()) << id << " " << attribute;
}

TEST(PlayerProfileMigrations, PointersThatNameNoLevelFallBackToTheNewestOpenLevel) {
    Tree tree;
    auto p = oldProfile(allMarkersExcept({"LEVEL_INDEXED", "update7", "update9_fixOldStatAndUsers"}));
    // World 0 completed and world 1 at level 3, position 33, the one level left open. With no
    // pointers stored, both must be found from the level states.
    wonLevels(*p, 0, 30, "ach1");
    for (int j = 0; j < 4; ++j) p->_setLevelStatus(levelId(1, j), j < 3 ? "COMPLETED" : "READY_TO_PLAY");
    // No pointers at all.
    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_EQ(p->_getPlayerLastReadyToBuyLevel(), levelId(1, 3));
    EXPECT_EQ(p->_getPlayerMaxLevelPlayed(), levelId(1, 3));
    EXPECT_EQ(worldStates(*p), (Texts{"COMPLETED", "READY_TO_PLAY", "LOCKED", "LOCKED", "LOCKED", "LOCKED",
                                      "COMMING_SOON"}));
}

TEST(PlayerProfileMigrations, AnUpdateThatCannotCompleteChangesNothing) {
    // A level database without the seven worlds of "classic": the rebuild cannot run,
    // so neither do the migrations before it.
    auto small = morvi::testsupport::LevelTreeFixture::build();
    // Changed before the database is built from it, so the database sees three worlds. Each
    // build() result is altered separately to give another reason for the rebuild to be
    // impossible.
    small.front()->_worlds.resize(3);
    morvi::loaders::MainDataBase smallDatabase(small);
    auto renamed = morvi::testsupport::LevelTreeFixture::build();
    renamed.front()->_categoryID = "arcade";
    morvi::loaders::MainDataBase renamedDatabase(renamed);
    const morvi::loaders::CategoryList none;
    morvi::loaders::MainDataBase emptyDatabase(none);

    struct Case {
        const char* what;
        // The cases hold references, so the databases and category lists must be locals that
        // outlive the loop.
        const morvi::loaders::MainDataBase& database;
        const morvi::loaders::CategoryList& categories;
    };
    for (const Case& c : {Case{"three worlds", smallDatabase, small}, Case{"another category", renamedDatabase, renamed},
                          Case{"no category", emptyDatabase, none}}) {
        SCOPED_TRACE(c.what);
        // The marker update1 is set and the later ones are missing. Migrations such as update2
        // need no level database, yet they must not be applied alone, or the profile would be left
        // half migrated.
        auto p = oldProfile({"update1"});
        p->_setSkinActivated("CANDY");
        wonLevels(*p, 0, 4, "ach2");
        const auto before = contents(*p);
        EXPECT_FALSE(p->_updateProfileVersion(c.database, c.categories));
        EXPECT_EQ(contents(*p), before);
    }

    // Without the rebuild outstanding the database is not needed.
    auto p = oldProfile(allMarkersExcept({"update2"}));
    // The counterpart to the loop: with just update2 missing, even an empty database must not hold
    // the migration up.
    EXPECT_TRUE(p->_updateProfileVersion(emptyDatabase, none));
    EXPECT_TRUE(p->_getUpdateVersionProfile("update2"));
}

TEST(PlayerProfileMigrations, TheMigratedProfileStaysInTheMapsTheStoresShare) {
    Tree tree;
    std::vector<PlayerProfile::Section> maps;
    // Made one at a time, since copies of a single shared pointer would leave all seven sections
    // sharing one map.
    for (int i = 0; i < 7; ++i) maps.push_back(std::make_shared<Value>(Value::map()));
    auto p = emptyProfile();
    p->_initPlayerProfile(maps[0], maps[1], maps[2], maps[3], maps[4], maps[5], maps[6]);
    p->_setPlayerLastReadyToBuyLevel(levelId(0, 0));
    p->_setPlayerMaxLevelPlayed(levelId(0, 0));
    SignalLog log(*p);
    ASSERT_TRUE(p->_updateProfileVersion(tree.database, tree.categories));
    EXPECT_TRUE(log.take().empty()) << "the migrations ran on copies";
    // Compares the pointers, not the contents. If the update put new maps in place of these, the
    // stores would go on holding the old ones and a later flush would miss the migrated data.
    EXPECT_EQ(p->_getGlobalDataStorage(), maps[0]);
    EXPECT_EQ(p->_getLevelProgressStorage(), maps[2]);
    EXPECT_EQ(p->_getLevelIndexStorage(), maps[6]);
    EXPECT_EQ(maps[2]->size(), 330u);
    EXPECT_EQ(maps[6]->size(), 330u);
    // A marker is stored in the version record under its own name, with that name as its value.
    EXPECT_EQ(std::as_const(*maps[0])["version"]["update7"], Value("update7"));
}
