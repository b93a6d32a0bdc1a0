/*
 * Checks the time gate that opens by chance and elapsed time, then the weighted choices and the
 * plain random range. The gate keeps one record per id, and the tests move the clock by hand and
 * script the draws, so each answer follows from known numbers. Up to one interval after an opening
 * the gate stays shut, from two intervals on it opens without a draw, and in between the chance
 * decides.
 */
#include "foundation/Randomizer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "foundation/RandomInTime.h"
#include "foundation/RandomRange.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::foundation {
namespace {

// A runtime whose clock moves only when told and whose draws are scripted.
class GateTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_runtime.setRandomSource([this] {
            ++m_drawn;
            // Once the script is used up, draws give 0.5, so a test needs to list only the values
            // it cares about.
            if (m_draws.empty()) return 0.5;
            const double r = m_draws.front();
            m_draws.pop_front();
            return r;
        });
        m_runtime.advanceTime(1'000'000);  // a run well under way
    }
    void TearDown() override {
        // The gate's records outlive the fixture, so an id used by a new test has to be added
        // here, or its record carries over into later tests.
        for (const char* id : {"g", "showAds"}) Randomizer::_sanceInTimeRemove(id);
    }
    bool ask(const char* id, double chance, double interval) {
        return Randomizer::_sanceInTime(m_runtime, id, chance, interval);
    }
    void wait(std::int64_t ms) { m_runtime.advanceTime(ms); }

    platform::HeadlessRuntime m_runtime;
    std::deque<double> m_draws;
    int m_drawn = 0;
};

TEST_F(GateTest, ChanceOneOpensFirstThenOncePerInterval) {
    EXPECT_TRUE(ask("g", 1, 1000));
    wait(1);
    EXPECT_FALSE(ask("g", 1, 1000));
    wait(998);
    EXPECT_FALSE(ask("g", 1, 1000));
    // This completes 1 + 998 + 1 = 1000 ms, so the interval's end is already open.
    wait(1);
    EXPECT_TRUE(ask("g", 1, 1000));
}

TEST_F(GateTest, ChanceZeroOpensOnlyAfterTwoIntervals) {
    EXPECT_FALSE(ask("g", 0, 1000));  // the record now stands one interval back
    wait(1000);
    EXPECT_TRUE(ask("g", 0, 1000));
    // Three waits of 666 ms make 1998, just short of two intervals; the 2 ms after the loop reach
    // 2000 and open the gate without any chance.
    for (int i = 0; i < 3; ++i) {
        wait(666);
        EXPECT_FALSE(ask("g", 0, 1000)) << i;
    }
    wait(2);
    EXPECT_TRUE(ask("g", 0, 1000));
}

TEST_F(GateTest, PartialChanceComparesTheDrawAfterOneInterval) {
    m_draws = {0.3, 0.29, 0.0};
    EXPECT_FALSE(ask("g", 0.3, 1000));  // 0.3 is not below the chance
    EXPECT_EQ(m_drawn, 1);
    wait(1000);
    EXPECT_TRUE(ask("g", 0.3, 1000));  // two intervals since the record: no draw
    EXPECT_EQ(m_drawn, 1);
    wait(500);
    // The remaining draws, 0.29 and 0.0, are both below 0.3, so only the time can be the cause of
    // this refusal.
    EXPECT_FALSE(ask("g", 0.3, 1000));  // within the interval even with a lucky draw
    wait(500);
    EXPECT_TRUE(ask("g", 0.3, 1000));
}

TEST_F(GateTest, ZeroIntervalOpensEveryTime) {
    // Two intervals of zero length have passed at once, so the gate opens with chance 0 and a
    // clock that does not move.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ask("g", 0, 0));
}

TEST_F(GateTest, RemovedRecordMakesTheNextQueryAFirstOne) {
    EXPECT_TRUE(ask("g", 1, 1000));
    EXPECT_FALSE(ask("g", 1, 1000));
    // The clock stands still through this test, so the gate can open again only because its record
    // is gone.
    Randomizer::_sanceInTimeRemove("g");
    Randomizer::_sanceInTimeRemove("never-asked");
    EXPECT_TRUE(ask("g", 1, 1000));
}

TEST_F(GateTest, CallersOfOneIdMeasureFromTheSameOpening) {
    const RandomInTime& ads = RandomInTime::SHOW_ADS;
    EXPECT_EQ(ads._id, "showAds");
    EXPECT_EQ(ads._interval, 90000);
    EXPECT_TRUE(Randomizer::_sanceInTime(m_runtime, ads._id, 1, ads._interval));
    wait(50000);
    EXPECT_FALSE(Randomizer::_sanceInTime(m_runtime, ads._id, 1, ads._interval));     // in-game menu
    // The interval belongs to the query, not to the record: 50000 ms is short of 90000 but past
    // 45000. The refused query before it has not moved the record, or no time would have passed
    // here.
    EXPECT_TRUE(Randomizer::_sanceInTime(m_runtime, ads._id, 1, ads._interval / 2));  // quit dialog
}

TEST(RandomInTimeTest, Table) {
    EXPECT_EQ(RandomInTime::WAIT_RATE_US._id, "rateUsPopUp");
    EXPECT_EQ(RandomInTime::WAIT_RATE_US._interval, 240000);
    EXPECT_EQ(RandomInTime::SHOW_LEADER_BOARD_MESSAGE._id, "showLeaderBoardMessage");
    EXPECT_EQ(RandomInTime::SHOW_LEADER_BOARD_MESSAGE._interval, 180000);
}

// The draw times the list length, cut, is the index. With six of ten entries equal, draws below
// 0.6 pick "first", which makes 600 of the 1000 evenly spaced ones.
TEST(RandomizerTest, ChoicesWeightByRepetition) {
    std::vector<std::string> texts(6, "first");
    texts.insert(texts.end(), 4, "second");
    int first = 0;
    for (int k = 0; k < 1000; ++k) {
        const double r = k / 1000.0;
        if (Randomizer::randomString(texts, [r] { return r; }) == "first") ++first;
    }
    EXPECT_EQ(first, 600);

    const std::vector<int> cells{10, 20, 30};
    EXPECT_EQ(Randomizer::randomObjectFromVector(cells, [] { return 0.0; }), 10);
    EXPECT_EQ(Randomizer::randomObjectFromVector(cells, [] { return 0.34; }), 20);
    EXPECT_EQ(Randomizer::randomObjectFromVector(cells, [] { return 0.9999; }), 30);
    // An empty list has no element to return, so the choice throws.
    EXPECT_THROW(Randomizer::randomObjectFromVector(std::vector<int>{}, [] { return 0.0; }),
                 platform::IllegalOperationError);
}

TEST(RandomRangeTest, LowPlusSpanTimesDraw) {
    for (const double r : {0.0, 0.5, 0.999}) {
        EXPECT_EQ(RandomRange::_randomRange(40, 40, [r] { return r; }), 40);
        EXPECT_DOUBLE_EQ(RandomRange::_randomRange(-1, 1, [r] { return r; }), -1 + 2 * r);
        // The bounds are not sorted: (4, 2) runs downwards from 4, and a draw of 0.5 gives 3.
        // MathFast::_randomRange starts from the lower bound instead.
        EXPECT_DOUBLE_EQ(RandomRange::_randomRange(4, 2, [r] { return r; }), 4 - 2 * r);
    }
}

}  // namespace
}  // namespace morvi::foundation
