/*
 * Runs level results through the achievements mediator and checks what it signals and what it
 * leaves in the player profile. Most tests seed a Rules profile, call start() to build a mediator
 * over it, feed results to _levelCompleted and read the outcome back from the recorded signals or
 * the stored values. Calling start() again over the same profile plays the part of a restart, so
 * whatever must survive has to come from the profile. Sprint progress is a list of day buckets
 * that depends on the clock; one test drives DayIncerementControler directly with times of its
 * own, without a mediator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TrainingsFixture.h"
#include "achievements/DayIncerementControler.h"
#include "achievements/GlobalAchievementsMediator.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "playerProfile/PlayerProfile.h"

using namespace morvi;
using namespace trainingstest;
using achievements::DayIncerementControler;
using achievements::GAchLevelResult;
using achievements::GAchSpritCounterModel;
using achievements::GlobalAchievementsMediator;
using platform::Value;
using playerProfile::GAchStatus;
using playerProfile::GlobalAchievements;


TEST(GlobalAchievementsMediator, SwitchesOnAtThirtyCompletedLevelsAndCountsThatResult) {
    Rules r(29);
    r.start();
    EXPECT_EQ(r.hides, 1);
    EXPECT_TRUE(r.shows.empty());
    // At 29 completed levels the result is dropped entirely: no signal, and not even a zero
    // counter is written to the profile.
    r.rules->_levelCompleted(Rules::win("ach4", 0));
    EXPECT_TRUE(r.shows.empty());
    EXPECT_EQ(r.profile->_getCustomObject(GlobalAchievements::CATEGORY_LOGIC), nullptr);

    // The threshold is read when a result arrives, so raising the counter alone signals nothing.
    // The next _levelCompleted switches the trainings on and also counts its own result, which is
    // why the stored values below are 1 and not 0.
    r.profile->_setLevelCompletedCounter(30);
    r.rules->_levelCompleted(Rules::win("ach4", 0));
    EXPECT_EQ(r.shows, std::vector<bool>{true});
    EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_LOGIC), 1);
    EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_MEMORY), 1);
    EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_LOGIC_LIST), 1);
    EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_MEMORY_LIST), 1);
    r.rules->_levelCompleted(Rules::win("ach4", 0));
    EXPECT_EQ(r.shows.size(), 1u);

    // Every later start shows the buttons, never again as the first time.
    r.start();
    // start() cleared the recordings, so this single false comes from the new run alone. The count
    // of 2 below is the switching result plus the one after it, carried over by the profile.
    EXPECT_EQ(r.shows, std::vector<bool>{false});
    EXPECT_EQ(r.hides, 0);
    EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_LOGIC), 2);
}

// Logic needs a first win with no restarts, whatever the rank; memory needs a first win with
// "ach4", whatever the restarts. One result can therefore feed both, one or neither, and a counter
// and its sprint move by the same amount.
TEST(GlobalAchievementsMediator, WhatAResultCountsFor) {
    struct Case {
        const char* what;
        GAchLevelResult result;
        std::int32_t logic, memory;  // added to each counter and to its sprint
    };
    // A loss is made from a full win with only the victory flags cleared, so the rank and the zero
    // restarts would still count if the flags were ignored.
    GAchLevelResult loss = Rules::win("none", 0);
    loss.victoryCurrent = false;
    loss.victoryFirstTimes = false;
    const std::vector<Case> cases = {
        {"first win, gold fish, no restart", Rules::win("ach4", 0), 1, 1},
        {"first win without the gold fish", Rules::win("ach3", 0), 1, 0},
        {"first win after restarts", Rules::win("ach4", 2), 0, 1},
        {"a second win", Rules::win("ach4", 0, false), 0, 0},
        {"a loss", loss, 0, 0},
    };
    for (const Case& c : cases) {
        // A new profile per case keeps counts from adding up between cases. An expected 0 is a
        // real stored zero, because the helpers return -1 when nothing is stored.
        Rules r;
        r.start();
        r.rules->_levelCompleted(c.result);
        EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_LOGIC), c.logic) << c.what;
        EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_LOGIC_LIST), c.logic) << c.what;
        EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_MEMORY), c.memory) << c.what;
        EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_MEMORY_LIST), c.memory) << c.what;
    }
}

TEST(GlobalAchievementsMediator, ACompletedTrainingOpensTheNextAndStoresItsFreshProgress) {
    Rules r;
    r.start();
    // LOGIC_1 needs 10. The rank "ach1" feeds logic but not memory, and the logic sprint needs 15,
    // so the tenth win completes exactly one training.
    for (int i = 0; i < 9; ++i) r.rules->_levelCompleted(Rules::win("ach1", 0));
    EXPECT_TRUE(r.completed.empty());
    r.rules->_levelCompleted(Rules::win("ach1", 0));
    EXPECT_EQ(r.completed, std::vector<std::string>{GlobalAchievements::LOGIC_1});
    EXPECT_EQ(r.state(GlobalAchievements::LOGIC_1), GAchStatus::STATE_COMPLETED);
    EXPECT_EQ(r.state(GlobalAchievements::LOGIC_2), GAchStatus::STATE_PROGRESS);
    // Zero, not 10: the count starts over for LOGIC_2, and the wins spent on LOGIC_1 are not
    // carried into it.
    EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_LOGIC), 0);
    // The statuses survive a restart.
    r.start();
    EXPECT_EQ(r.state(GlobalAchievements::LOGIC_1), GAchStatus::STATE_COMPLETED);
    EXPECT_EQ(r.rules->_getAchievemetProgressByCategory(GlobalAchievements::CATEGORY_LOGIC), GlobalAchievements::LOGIC_2);
    // Sharing marks the record, stored.
    r.rules->_achievementShared(GlobalAchievements::LOGIC_1);
    // The mediator is rebuilt before the check, so the shared mark can only come from the profile.
    r.start();
    EXPECT_TRUE(r.rules->_getAchievemetnStatus(GlobalAchievements::LOGIC_1)->_shared);
}

TEST(GlobalAchievementsMediator, CompletionsOfOneResultComeLogicFirstThenMemory) {
    Rules r;
    const double now = r.runtime.wallClock();
    // Seeded one short of each target before start() loads them: 9 of 10, 14 of 15, 14 of 15 and
    // 19 of 20. The sprint buckets begin now, so their day is still open and one "ach4" win
    // without restarts finishes the four together.
    r.profile->_addCustomObject(GlobalAchievements::CATEGORY_LOGIC, counter(9));
    r.profile->_addCustomObject(GlobalAchievements::CATEGORY_LOGIC_LIST, sprint({{14, now}}));
    r.profile->_addCustomObject(GlobalAchievements::CATEGORY_MEMORY, counter(14));
    r.profile->_addCustomObject(GlobalAchievements::CATEGORY_MEMORY_LIST, sprint({{19, now}}));
    r.start();
    r.rules->_levelCompleted(Rules::win("ach4", 0));
    EXPECT_EQ(r.completed, (std::vector<std::string>{GlobalAchievements::LOGIC_1, GlobalAchievements::LOGIC_LIST_1,
                                                     GlobalAchievements::MEMORY_1, GlobalAchievements::MEMORY_LIST_1}));
    // The sprint of the next training starts from 0 once the 20 have been reached.
    EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_MEMORY_LIST), 0);
}

TEST(GlobalAchievementsMediator, TheLastOfAChainLeavesItsCategoryDoneAcrossARestart) {
    Rules r;
    // The first two of the chain are stored as completed and the third as in progress, so the one
    // running has no successor to open.
    r.profile->_globalAchievementsUpdate(GlobalAchievements::MEMORY_LIST_1,
                                         GAchStatus(GlobalAchievements::MEMORY_LIST_1, GlobalAchievements::CATEGORY_MEMORY_LIST,
                                                    GAchStatus::STATE_COMPLETED));
    r.profile->_globalAchievementsUpdate(GlobalAchievements::MEMORY_LIST_2,
                                         GAchStatus(GlobalAchievements::MEMORY_LIST_2, GlobalAchievements::CATEGORY_MEMORY_LIST,
                                                    GAchStatus::STATE_COMPLETED));
    r.profile->_globalAchievementsUpdate(GlobalAchievements::MEMORY_LIST_3,
                                         GAchStatus(GlobalAchievements::MEMORY_LIST_3, GlobalAchievements::CATEGORY_MEMORY_LIST,
                                                    GAchStatus::STATE_PROGRESS));
    // One short of the 45 this sprint needs.
    r.profile->_addCustomObject(GlobalAchievements::CATEGORY_MEMORY_LIST, sprint({{44, r.runtime.wallClock()}}));
    r.start();
    r.rules->_levelCompleted(Rules::win("ach4", 0));
    // Memory sprints are signalled last, so the back of the list is the place to look.
    EXPECT_EQ(r.completed.back(), GlobalAchievements::MEMORY_LIST_3);
    const Value* stored = r.profile->_getCustomObject(GlobalAchievements::CATEGORY_MEMORY_LIST);
    ASSERT_TRUE(stored && stored->isList());
    // A finished chain stores an empty list, not a list with a zero bucket. storedSprint would
    // return 0 for both, so the list itself is examined.
    EXPECT_TRUE(stored->items().empty());
    EXPECT_EQ(r.rules->_getAchievemetProgressByCategory(GlobalAchievements::CATEGORY_MEMORY_LIST), std::nullopt);
    r.start();
    // These wins keep feeding the other chains, which may complete trainings, but the finished
    // category must neither count again nor signal its last training a second time.
    for (int i = 0; i < 50; ++i) r.rules->_levelCompleted(Rules::win("ach4", 0));
    EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_MEMORY_LIST), 0);
    for (const std::string& id : r.completed) EXPECT_NE(id, GlobalAchievements::MEMORY_LIST_3);
}

// The worked example of "MEMORY_LIST_1" (2 intervals), opened at T.
TEST(DayIncerementControler, RollsCountsAndLapsesDayBuckets) {
    const double T = 1798761600000.0, I = 24 * HOUR;
    // The list is shared with the controller, which changes it in place, so the checks below see
    // each update without asking for it.
    auto list = std::make_shared<GAchSpritCounterModel::List>(GAchSpritCounterModel::List{{0, T}});
    DayIncerementControler days(static_cast<std::int64_t>(I), 2, list, T);
    auto is = [&](const std::vector<std::pair<std::int32_t, double>>& expected) {
        // ASSERT_EQ returns from this lambda only, which is enough to keep the loop from indexing
        // past a list that is too short. The test itself goes on.
        ASSERT_EQ(list->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ((*list)[i]._count, expected[i].first) << i;
            EXPECT_DOUBLE_EQ((*list)[i]._startTime, expected[i].second) << i;
        }
    };
    days._incerementDayCounter(T + 5 * HOUR, 1);
    // An empty bucket moves its start to the first count, so the day runs from T + 5 h to T + 29 h
    // and not from T.
    is({{1, T + 5 * HOUR}});
    for (int i = 0; i < 9; ++i) days._incerementDayCounter(T + 6 * HOUR + i * HOUR, 1);
    is({{10, T + 5 * HOUR}});
    days._incerementDayCounter(T + 30 * HOUR, 1);
    // The new day begins where the last one ended, at T + 29 h, not at the moment of the count at
    // T + 30 h.
    is({{10, T + 5 * HOUR}, {1, T + 29 * HOUR}});
    const GAchSpritCounterModel::List before = *list;
    days._incerementDayCounter(T + 54 * HOUR, 1);
    // The second day ended at T + 53 h, which opens a third. Only 2 are kept, so the oldest bucket
    // and its 10 drop out.
    is({{1, T + 29 * HOUR}, {1, T + 53 * HOUR}});

    // Coming back only at T + 100 h instead: everything has lapsed.
    *list = before;
    // An amount of 0 rolls the days without counting. Both buckets that hold counts are out of the
    // window by then, so one empty day starts at the current time instead of a row of empty ones.
    days._incerementDayCounter(T + 100 * HOUR, 0);
    is({{0, T + 100 * HOUR}});
    // A clock gone backwards appends nothing; years away append no more than the sprint keeps.
    days._incerementDayCounter(T, 1);
    is({{1, T}});
    days._incerementDayCounter(T + 3000 * I, 1);
    is({{1, T + 3000 * I}});
}

TEST(GlobalAchievementsMediator, ASprintCountsOnlyWithinItsDaysOnTheRuntimeClock) {
    // The first day holds 10. After 25 hours it is still one of the two days kept, so 5 more reach
    // 15 and the sprint completes, storing a fresh 0. After 50 hours a third day has begun and the
    // 10 are gone, leaving 5.
    for (bool lapse : {false, true}) {
        Rules r;
        r.start();
        for (int i = 0; i < 10; ++i) r.rules->_levelCompleted(Rules::win("ach1", 0));
        r.runtime.advanceTime(static_cast<std::int64_t>((lapse ? 50 : 25) * HOUR));
        for (int i = 0; i < 5; ++i) r.rules->_levelCompleted(Rules::win("ach1", 0));
        const bool sprintDone = r.state(GlobalAchievements::LOGIC_LIST_1) == GAchStatus::STATE_COMPLETED;
        EXPECT_EQ(sprintDone, !lapse);
        EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_LOGIC_LIST), lapse ? 5 : 0);
    }
}

// Stored progress is read field by field; what no game could have written
// falls back to a fresh start of the training in progress.
TEST(GlobalAchievementsMediator, BrokenStoredProgressFallsBackSafely) {
    struct Case {
        const char* what;
        Value logic;
        Value logicList;
        std::int32_t logicAfter;  // the counter after one counted result
        std::int32_t sprintAfter;
    };
    // Each case is followed by one counted result, so an unusable count shows as 1: fallback to 0,
    // plus one. The text "7" must not be converted, or 8 would be stored.
    Value text = Value::map();
    text.entries()["_count"] = Value("7");
    Value badTime = Value::list();
    Value bucket = Value::map();
    // Only the start time of this bucket is unusable. Its count of 3 is kept and the new result
    // joins it, which gives the 4 expected below.
    bucket.entries()["_count"] = Value(3);
    bucket.entries()["_startTime"] = Value("yesterday");
    badTime.items().push_back(bucket);
    Value tooLong = Value::list();
    // The helper builds a list, so its single bucket is taken out and repeated 200 times, far more
    // days than a sprint keeps.
    for (int i = 0; i < 200; ++i) tooLong.items().push_back(sprint({{1, 1.0}}).items()[0]);
    const std::vector<Case> cases = {
        {"a count as text", text, Value("not a list"), 1, 1},
        {"a negative count", counter(-5), Value::list(), 1, 1},
        {"a huge count", counter(2000000000), tooLong, 1, 1},
        {"a fraction", Value(Value::Map{{"_count", Value(2.5)}}), badTime, 1, 4},
        {"not-a-number", Value(Value::Map{{"_count", Value(NAN)}}), sprint({{-4, 1.0}}), 1, 1},
    };
    for (const Case& c : cases) {
        Rules r;
        // The broken values go in before start(), because that is when the mediator reads them.
        r.profile->_addCustomObject(GlobalAchievements::CATEGORY_LOGIC, c.logic);
        r.profile->_addCustomObject(GlobalAchievements::CATEGORY_LOGIC_LIST, c.logicList);
        r.start();
        r.rules->_levelCompleted(Rules::win("ach1", 0));
        EXPECT_EQ(r.storedCount(GlobalAchievements::CATEGORY_LOGIC), c.logicAfter) << c.what;
        EXPECT_EQ(r.storedSprint(GlobalAchievements::CATEGORY_LOGIC_LIST), c.sprintAfter) << c.what;
    }
}
