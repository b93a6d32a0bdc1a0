/*
 * Drives the level executor by firing the game core's result signal by hand, so no level is really
 * played. A test picks a level, dispatches victory and rank, and then checks three outcomes: what
 * the profile stored, what the executor's own result signal carried, and which coins are pending
 * or paid. An attempt accepts one result, so a level must be selected or reset before the next one
 * counts. Coins wait as a list of shares until they are paid singly, all at once, or by the next
 * reset or result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameCoreHarness.h"
#include "engine/GameCoreMediator.h"
#include "engine/LevelExecuteMobileMediator.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/ProfileTestSupport.h"

namespace morvi::engine::test {
namespace {

using playerProfile::GoldLogic;
using playerProfile::PlayerProfile;
using profiletest::levelId;
using profiletest::worldId;
using Golds = std::optional<std::vector<std::int32_t>>;

// The ten arguments of the executor's result signal.
struct Completed {
    // The fields stand in the order of the signal's arguments, because the fixture fills them by
    // position; swapping two of the bools would still compile and mix up the checks.
    std::string levelID, oldAchievements, newAchievements;
    bool buyable = false, victoryCurrent = false, victoryFirstTimes = false, victoryAllTime = false;
    Golds addGold;
    bool worldCompleted = false, worldCompletedFirstTime = false;
};

class LevelExecute : public ::testing::Test {
protected:
    // A derived fixture may pass its own profile; with null, a first-run profile is built from the
    // tree. That works because tree is declared before profile and so is constructed first.
    explicit LevelExecute(std::unique_ptr<PlayerProfile> made = nullptr)
        : profile(made ? std::move(made) : profiletest::firstRunProfile(tree)) {
        // The balance is reached through static calls rather than through the fixture, so it is
        // set to 0 here and the tests can expect absolute sums.
        GoldLogic::_setDefaultCoins(0);
        executor._initMainMenu(tree.database, *profile, nullptr);
        executor.SIGNAL_LEVEL_COMPLETED.add([this](const std::string& id, const std::string& oldRank,
                                                   const std::string& newRank, bool buyable, bool victory,
                                                   bool firstTimes, bool allTime, const Golds& gold, bool world,
                                                   bool worldFirst) {
            // The arguments are copied, gold shares included, so a stored result stays as it was
            // when later attempts change the executor.
            results.push_back({id, oldRank, newRank, buyable, victory, firstTimes, allTime, gold, world, worldFirst});
        });
        executor.SIGNAL_WORLD_READY_TO_BUY.add([this](const std::string& id) { worldsOpened.push_back(id); });
        profile->SIGNAL_PLAYER_PROFILE_CHANGED.add([this] { ++profileChanges; });
    }

    // A result of the level play on the level chosen in the menu, each in an
    // attempt of its own (one result per attempt).
    Completed result(const std::string& level, bool victory, const std::string& rank) {
        // Selecting the level again opens a new attempt; without it a second result in the same
        // test would be ignored. The counter is cleared after the selection, so it holds only the
        // profile changes caused by the result itself.
        executor._selectedLevelIdFromMainMenu(level);
        profileChanges = 0;
        core.SIGNAL_LEVEL_COMPLETED.dispatch(victory, rank);
        EXPECT_FALSE(results.empty());
        // ASSERT macros cannot be used in a function that returns a value, and back() on an empty
        // vector is undefined, so a missing result yields a default one after the failed
        // expectation.
        return results.empty() ? Completed{} : results.back();
    }

    // Declaration order matters: core refers to kinds and executor refers to core, so each is
    // constructed after what it uses and destroyed before it.
    profiletest::Tree tree;
    std::unique_ptr<PlayerProfile> profile;
    PrototypesFactoryHeadless kinds;
    GameCoreMediator core{[] { return 0.5; }, kinds};
    LevelExecuteMobileMediator executor{core};
    std::vector<Completed> results;
    std::vector<std::string> worldsOpened;
    int profileChanges = 0;
};

const std::string kLevel0 = levelId(0, 0);
const std::string kLevel1 = levelId(0, 1);
const std::string kWorld0 = worldId(0);

TEST_F(LevelExecute, OneResultPerAttemptUntilTheNextSetUp) {
    executor._selectedLevelIdFromMainMenu(kLevel0);
    core.SIGNAL_LEVEL_COMPLETED.dispatch(false, "none");
    // A move ending after the loss checks again: nothing more is written or shown.
    core.SIGNAL_LEVEL_COMPLETED.dispatch(true, "ach3");
    // The victory sent second is dropped entirely: the list still holds one entry, the loss, and
    // the level is not completed.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].victoryCurrent);
    EXPECT_EQ(profile->_getLevelStatus(kLevel0), "READY_TO_PLAY");
    // A restart is a new attempt.
    executor._reset();
    core.SIGNAL_LEVEL_COMPLETED.dispatch(true, "ach3");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(profile->_getLevelStatus(kLevel0), "COMPLETED");
}

TEST_F(LevelExecute, FirstVictoryCompletesTheLevelAndOpensTheNext) {
    std::vector<std::string> order;
    // The three receivers write into one list, so the test sees the order between different
    // signals and not just that each one fired.
    executor.SIGNAL_LEVEL_PREPARING.add([&](const std::string& id) { order.push_back("preparing:" + id); });
    executor.SIGNAL_LEVEL_START.add([&](const std::string& id) { order.push_back("start:" + id); });
    executor.SIGNAL_PLAY_GAME.add([&] { order.push_back("play"); });
    executor._selectedLevelIdFromMainMenu(kLevel0);
    EXPECT_EQ(order, (std::vector<std::string>{"preparing:" + kLevel0, "start:" + kLevel0, "play"}));
    ASSERT_EQ(profile->_getLevelStatus(kLevel1), "LOCKED");

    const Completed c = result(kLevel0, true, "ach2");
    EXPECT_EQ(profile->_getLevelStatus(kLevel0), "COMPLETED");
    EXPECT_EQ(profile->_getLevelAchievements(kLevel0), "ach2");
    EXPECT_EQ(profile->_getLevelCompletedCounter(), 1);
    EXPECT_EQ(profile->_getWorldLevelsCompleted(kWorld0), 1);
    // The victory moves the next level from LOCKED to READY_TO_BUY, and the profile's two level
    // pointers move to it as well.
    EXPECT_EQ(profile->_getLevelStatus(kLevel1), "READY_TO_BUY");
    EXPECT_EQ(profile->_getPlayerLastReadyToBuyLevel(), kLevel1);
    EXPECT_EQ(profile->_getPlayerMaxLevelPlayed(), kLevel1);
    EXPECT_EQ(profile->_getWorldStars(kWorld0), 2);
    EXPECT_EQ(profile->_getWorldGoldFishies(kWorld0), 0);

    EXPECT_EQ(c.levelID, kLevel0);
    EXPECT_EQ(c.oldAchievements, "none");
    EXPECT_EQ(c.newAchievements, "ach2");
    EXPECT_TRUE(c.buyable);
    EXPECT_TRUE(c.victoryCurrent);
    EXPECT_TRUE(c.victoryFirstTimes);
    EXPECT_TRUE(c.victoryAllTime);
    // Going from "none" to "ach2" earns the shares of ranks 1 and 2, so the list is 1, 2 and the
    // allocation checked below is their sum, 3.
    EXPECT_EQ(c.addGold, (Golds{{1, 2}}));
    EXPECT_FALSE(c.worldCompleted);
    EXPECT_FALSE(c.worldCompletedFirstTime);
    EXPECT_EQ(executor._getGoldAllocation(), 3);
}

TEST_F(LevelExecute, BossLevelStartsWhenTheEntranceEnds) {
    ScriptedBoss* boss = nullptr;
    GameCoreParts parts;
    parts.boss = [&](GameCoreMediator&, const std::string& id) -> std::unique_ptr<IBossAbstract> {
        // Only the second level gets a boss; null means the level is played without one.
        if (id != kLevel1) return nullptr;
        auto made = std::make_unique<ScriptedBoss>();
        // The raw pointer is taken before ownership leaves with the return, so that the test can
        // fire the boss's signal later.
        boss = made.get();
        return made;
    };
    GameCoreMediator bossCore{[] { return 0.5; }, kinds, nullptr, std::move(parts)};
    LevelExecuteMobileMediator bossExecutor{bossCore};
    bossExecutor._initMainMenu(tree.database, *profile, nullptr);
    std::vector<std::string> order;
    bossExecutor.SIGNAL_LEVEL_PREPARING.add([&](const std::string& id) { order.push_back("preparing:" + id); });
    bossExecutor.SIGNAL_LEVEL_START.add([&](const std::string& id) { order.push_back("start:" + id); });
    bossExecutor.SIGNAL_PLAY_GAME.add([&] { order.push_back("play"); });

    bossExecutor._selectedLevelIdFromMainMenu(kLevel1);
    ASSERT_TRUE(boss);
    // With a boss the start signal is held back: play has already been sent, but start follows
    // only when the boss dispatches SIGNAL_START_GAME.
    EXPECT_EQ(order, (std::vector<std::string>{"preparing:" + kLevel1, "play"}));
    boss->SIGNAL_START_GAME.dispatch();
    EXPECT_EQ(order, (std::vector<std::string>{"preparing:" + kLevel1, "play", "start:" + kLevel1}));
}

TEST_F(LevelExecute, BetterVictoryAddsTheGoldFishAndTheMissingStar) {
    result(kLevel0, true, "ach2");
    // Pays the first 3 coins, so nothing is pending when the better result arrives.
    executor._goldInstantAdd();
    const Completed c = result(kLevel0, true, "ach4");
    EXPECT_EQ(profile->_getWorldGoldFishies(kWorld0), 1);
    EXPECT_EQ(profile->_getWorldGlobalGoldFishies(), 1);
    // "ach2" gave 2 stars and "ach4" raises the total to 3, not 4: the top rank counts as three
    // stars plus a gold fish. Only the missing third share is paid.
    EXPECT_EQ(profile->_getWorldStars(kWorld0), 3);
    EXPECT_EQ(profile->_getLevelAchievements(kLevel0), "ach4");
    EXPECT_EQ(profile->_getLevelCompletedCounter(), 1);
    EXPECT_EQ(profile->_getWorldLevelsCompleted(kWorld0), 1);
    EXPECT_EQ(c.oldAchievements, "ach2");
    EXPECT_EQ(c.addGold, (Golds{{3}}));
    // The level was completed before, so this is no first victory, and the completed counters
    // above stay at 1.
    EXPECT_FALSE(c.victoryFirstTimes);
    EXPECT_TRUE(c.victoryAllTime);

    // The gold fish again: no second gold fish, no star, no coins.
    const Completed again = result(kLevel0, true, "ach4");
    EXPECT_EQ(profile->_getWorldGoldFishies(kWorld0), 1);
    EXPECT_EQ(profile->_getWorldStars(kWorld0), 3);
    EXPECT_EQ(again.addGold, std::nullopt);
}

TEST_F(LevelExecute, WorseVictoryAndLossLowerNothing) {
    result(kLevel0, true, "ach3");
    executor._goldInstantAdd();
    const std::int32_t stars = profile->_getWorldStars(kWorld0);

    const Completed worse = result(kLevel0, true, "ach1");
    EXPECT_EQ(profile->_getLevelAchievements(kLevel0), "ach3");
    EXPECT_EQ(profile->_getWorldStars(kWorld0), stars);
    EXPECT_EQ(profile->_getLevelCompletedCounter(), 1);
    EXPECT_EQ(worse.addGold, std::nullopt);
    EXPECT_FALSE(worse.victoryFirstTimes);
    // A victory below the stored rank does not even fire the profile's change signal.
    EXPECT_EQ(profileChanges, 0);

    const Completed loss = result(kLevel0, false, "ach1");
    EXPECT_EQ(profileChanges, 0) << "a loss writes nothing";
    EXPECT_FALSE(loss.victoryCurrent);
    EXPECT_FALSE(loss.victoryFirstTimes);
    EXPECT_TRUE(loss.victoryAllTime) << "the level holds a rank";
    // The signal passes on the rank reported for this attempt, although the profile keeps "ach3".
    EXPECT_EQ(loss.newAchievements, "ach1");
    EXPECT_EQ(loss.addGold, std::nullopt);
}

TEST_F(LevelExecute, LossOnANewLevelWritesNothing) {
    const Completed loss = result(kLevel0, false, "none");
    EXPECT_EQ(profileChanges, 0);
    EXPECT_EQ(profile->_getLevelStatus(kLevel0), "READY_TO_PLAY");
    EXPECT_FALSE(loss.victoryAllTime);
    // True even though the next level is still LOCKED after the loss, so this flag does not tell
    // the next level's status.
    EXPECT_TRUE(loss.buyable);
    EXPECT_EQ(profile->_getLevelStatus(kLevel1), "LOCKED");
}

TEST_F(LevelExecute, VictoryAtRankNoneCountsAsFirstOnlyOnce) {
    const Completed first = result(kLevel0, true, "none");
    // The stored rank is "none" before and after this victory, so a first victory cannot be told
    // from the rank; the second result below is recognised all the same and counts nothing twice.
    EXPECT_TRUE(first.victoryFirstTimes);
    EXPECT_EQ(first.addGold, std::nullopt);
    EXPECT_EQ(profile->_getWorldStars(kWorld0), 0);
    EXPECT_EQ(profile->_getLevelAchievements(kLevel0), "none");

    const Completed second = result(kLevel0, true, "none");
    EXPECT_FALSE(second.victoryFirstTimes);
    EXPECT_TRUE(second.victoryAllTime);
    EXPECT_EQ(profile->_getLevelCompletedCounter(), 1);
    EXPECT_EQ(profile->_getWorldLevelsCompleted(kWorld0), 1);
}

TEST_F(LevelExecute, LastLevelOfAWorldCompletesItAndOpensTheNextWorld) {
    const std::string last = levelId(0, 29);
    const std::string world1 = worldId(1);
    ASSERT_EQ(profile->_getWorldStatus(world1), "LOCKED");
    executor._selectedLevelIdFromMainMenu(last);
    // Level 29 closes world 0, so there is no next id, and _nextLevel then leaves the current
    // level in place instead of crossing into the next world.
    EXPECT_EQ(executor._getNextLevelID(), std::nullopt);
    executor._nextLevel();
    EXPECT_EQ(executor._getCurrentLevelID(), last) << "no next level in the world";

    const Completed c = result(last, true, "ach1");
    EXPECT_FALSE(c.buyable);
    // The victory on the last level is enough: no other level of world 0 was completed in this
    // test.
    EXPECT_TRUE(c.worldCompleted);
    EXPECT_TRUE(c.worldCompletedFirstTime);
    EXPECT_EQ(profile->_getWorldStatus(kWorld0), "COMPLETED");
    EXPECT_EQ(profile->_getWorldStatus(world1), "READY_TO_BUY");
    EXPECT_EQ(worldsOpened, (std::vector<std::string>{world1}));
    // The new world still has to be bought, but its first level is already READY_TO_PLAY, unlike a
    // next level inside a world, which becomes READY_TO_BUY.
    EXPECT_EQ(profile->_getLevelStatus(levelId(1, 0)), "READY_TO_PLAY");
    EXPECT_EQ(profile->_getPlayerLastReadyToBuyLevel(), levelId(1, 0));

    const Completed again = result(last, true, "ach2");
    EXPECT_TRUE(again.worldCompleted);
    // Winning the last level again still reports the world as completed, but not for the first
    // time, and the opening signal is not repeated.
    EXPECT_FALSE(again.worldCompletedFirstTime);
    EXPECT_EQ(worldsOpened.size(), 1u);
}

TEST_F(LevelExecute, LossOnTheLastLevelOfAWorldOpensNothing) {
    const Completed c = result(levelId(1, 29), false, "none");
    // True after a loss while the world is still LOCKED, so the flag follows from the level being
    // the last one; only the first-time flag needs a victory.
    EXPECT_TRUE(c.worldCompleted);
    EXPECT_FALSE(c.worldCompletedFirstTime);
    EXPECT_EQ(profile->_getWorldStatus(worldId(1)), "LOCKED");
    EXPECT_EQ(profile->_getWorldStatus(worldId(2)), "LOCKED");
    EXPECT_TRUE(worldsOpened.empty());
    EXPECT_EQ(profileChanges, 0);
}

TEST_F(LevelExecute, LastWorldCompletesWithoutOpeningTheComingWorld) {
    const Completed c = result(levelId(5, 89), true, "ach1");
    EXPECT_TRUE(c.worldCompletedFirstTime);
    EXPECT_EQ(profile->_getWorldStatus(worldId(5)), "COMPLETED");
    // The following world keeps its COMMING_SOON status instead of becoming READY_TO_BUY, so no
    // opening signal is sent either.
    EXPECT_EQ(profile->_getWorldStatus(worldId(6)), "COMMING_SOON");
    EXPECT_TRUE(worldsOpened.empty());
}

TEST_F(LevelExecute, NextLevelLoadsWithoutPlaySignal) {
    int plays = 0;
    executor.SIGNAL_PLAY_GAME.add([&] { ++plays; });
    executor._selectedLevelIdFromMainMenu(kLevel0);
    EXPECT_EQ(executor._getNextLevelID(), kLevel1);
    executor._nextLevel();
    EXPECT_EQ(executor._getCurrentLevelID(), kLevel1);
    EXPECT_EQ(core._getLevelId(), kLevel1);
    // The one play signal came from the menu selection; moving on with _nextLevel loads the level
    // in the core without sending another.
    EXPECT_EQ(plays, 1);

    // An id the database does not hold is ignored.
    executor._selectedLevelIdFromMainMenu("classic/world_0/level_999");
    EXPECT_EQ(executor._getCurrentLevelID(), kLevel1);
}

TEST_F(LevelExecute, CoinSharesArePaidOneByOneOrAllAtOnce) {
    result(kLevel0, true, "ach3");
    ASSERT_EQ(executor._getPendingGold(), (Golds{{1, 2, 3}}));
    std::vector<std::int32_t> balances;
    for (int i = 0; i < 3; ++i) {
        // Each call pays the front share of the list: 1, then 1 + 2 = 3, then 3 + 3 = 6.
        executor._updateWhenGoldFinish();
        balances.push_back(GoldLogic::_getGold());
    }
    EXPECT_EQ(balances, (std::vector<std::int32_t>{1, 3, 6}));
    // After the last share the pending list is absent rather than empty, and further payments of
    // either sort leave the balance at 6.
    EXPECT_EQ(executor._getPendingGold(), std::nullopt);
    EXPECT_EQ(executor._getGoldAllocation(), 0);
    executor._updateWhenGoldFinish();
    executor._goldInstantAdd();
    EXPECT_EQ(GoldLogic::_getGold(), 6);

    result(kLevel1, true, "ach3");
    executor._updateWhenGoldFinish();
    EXPECT_EQ(GoldLogic::_getGold(), 7);
    // Both ways of paying can be mixed: one share of 1 is paid, 2 + 3 = 5 remain, and the instant
    // payment adds just those, giving 12.
    EXPECT_EQ(executor._getGoldAllocation(), 5);
    executor._goldInstantAdd();
    EXPECT_EQ(GoldLogic::_getGold(), 12);
    EXPECT_EQ(executor._getPendingGold(), std::nullopt);
}

// Receivers run in the order they were added. The first one pays and so clears the pending shares
// during the dispatch, yet the second must still read all three from its argument.
TEST_F(LevelExecute, AReceiverPayingTheCoinsLeavesTheSharesForTheNextOne) {
    executor.SIGNAL_LEVEL_COMPLETED.add([this](const std::string&, const std::string&, const std::string&, bool, bool,
                                               bool, bool, const Golds&, bool, bool) { executor._goldInstantAdd(); });
    Golds heardLater;
    executor.SIGNAL_LEVEL_COMPLETED.add([&](const std::string&, const std::string&, const std::string&, bool, bool,
                                            bool, bool, const Golds& gold, bool, bool) { heardLater = gold; });
    result(kLevel0, true, "ach3");
    EXPECT_EQ(heardLater, (Golds{{1, 2, 3}}));
    EXPECT_EQ(GoldLogic::_getGold(), 6);
}

TEST_F(LevelExecute, ResetPaysPendingCoinsBeforeTheLevelLoadsAgain) {
    result(kLevel0, true, "ach2");
    std::vector<std::string> order;
    // The balance is read when the core starts preparing, so "load:3" shows that the shares 1 and
    // 2 were paid before loading; the reset signal follows the load.
    core.SIGNAL_LEVEL_PREPARING.add([&](const std::string&) { order.push_back("load:" + std::to_string(GoldLogic::_getGold())); });
    executor.SIGNAL_LEVEL_RESET.add([&](const std::string& id) { order.push_back("reset:" + id); });
    executor._reset();
    EXPECT_EQ(order, (std::vector<std::string>{"load:3", "reset:" + kLevel0}));
    EXPECT_EQ(executor._getPendingGold(), std::nullopt);
}

TEST_F(LevelExecute, CoinsPendingWhenTheNextResultComesArePaidFirst) {
    result(kLevel0, true, "ach1");
    ASSERT_EQ(executor._getGoldAllocation(), 1);
    // The single coin was never collected by hand, yet it reaches the balance, and the loss itself
    // adds no shares.
    const Completed next = result(kLevel0, false, "none");
    EXPECT_EQ(GoldLogic::_getGold(), 1);
    EXPECT_EQ(next.addGold, std::nullopt);
    EXPECT_EQ(executor._getGoldAllocation(), 0);
}

// A profile without level records: a rank never stored counts as "none".
class LevelExecuteBareProfile : public LevelExecute {
protected:
    // Replaces the first-run profile, while the rest of the fixture's set-up stays the same.
    LevelExecuteBareProfile() : LevelExecute(profiletest::emptyProfile()) {}
};

TEST_F(LevelExecuteBareProfile, RankNeverStoredReadsAsNone) {
    ASSERT_EQ(profile->_getLevelAchievements(kLevel0), std::nullopt);
    const Completed none = result(kLevel0, true, "none");
    EXPECT_EQ(none.oldAchievements, "none");
    EXPECT_EQ(none.addGold, std::nullopt);
    EXPECT_EQ(profile->_getWorldStars(kWorld0), 0);
    // Only now does the rank rise above "none", so the first share and the first star come with
    // this second victory.
    const Completed one = result(kLevel0, true, "ach1");
    EXPECT_EQ(one.addGold, (Golds{{1}}));
    EXPECT_EQ(profile->_getWorldStars(kWorld0), 1);
}

}  // namespace
}  // namespace morvi::engine::test
