// The rank table: order, stars, and the coins a better rank earns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Achievements.h"

namespace morvi::engine {
namespace {

TEST(AchievementsTest, OrderAndStars) {
    // The ach4 rank is three stars and the gold fish. By default the count stops at 3; with false
    // as second argument the fish counts too and gives 4. An unknown rank gives -1.
    const struct {
        const char* rank;
        std::int32_t stars;
        std::int32_t withGoldFish;
    } rows[] = {{"none", 0, 0}, {"ach1", 1, 1}, {"ach2", 2, 2}, {"ach3", 3, 3}, {"ach4", 3, 4}, {"bogus", -1, -1}};
    for (const auto& row : rows) {
        EXPECT_EQ(Achievements::_getStars(row.rank), row.stars) << row.rank;
        EXPECT_EQ(Achievements::_getStars(row.rank, false), row.withGoldFish) << row.rank;
    }
    EXPECT_TRUE(Achievements::_isFirstBiggerSecond("ach1", "none"));
    EXPECT_TRUE(Achievements::_isFirstBiggerSecond("none", "bogus"));  // outside the table: below "none"
    EXPECT_FALSE(Achievements::_isFirstBiggerSecond("ach2", "ach2"));
    EXPECT_FALSE(Achievements::_isFirstBiggerSecond("ach2", "ach4"));
    // The difference counts the gold fish, 4 - 1 = 3, and a worse new rank gives 0 instead of a
    // negative number.
    EXPECT_EQ(Achievements::_getStarsDiffAchievements("ach4", "ach1"), 3);
    EXPECT_EQ(Achievements::_getStarsDiffAchievements("ach1", "ach4"), 0);
    EXPECT_EQ(Achievements::_getStarsDiffAchievements("ach3", "none"), 3);
    // Coins in rank order from none to ach4; the step to the gold fish brings no coins here.
    EXPECT_EQ(Achievements::_getCurrencyAchievements(), (std::vector<std::int32_t>{0, 1, 2, 3, 0}));
}

TEST(AchievementsTest, CoinsForABetterRank) {
    using Coins = std::vector<std::int32_t>;
    // One entry for each rank gained, so none to ach3 gives 1, 2, 3. With sum false the total, 6,
    // is appended. From ach3 to ach4 no coins are gained: the list is empty, or holds just the
    // total 0. A rank that is not better gives a single 0 either way, and an unknown old rank
    // counts like none.
    const struct {
        const char* achNew;
        const char* achOld;
        bool sum;
        Coins coins;
    } rows[] = {
        {"ach3", "none", true, {1, 2, 3}},  {"ach3", "none", false, {1, 2, 3, 6}},
        {"ach4", "ach1", true, {2, 3}},     {"ach4", "ach3", true, {}},
        {"ach4", "ach3", false, {0}},       {"ach1", "ach2", true, {0}},
        {"ach2", "ach2", false, {0}},       {"ach2", "bogus", true, {1, 2}},
    };
    for (const auto& row : rows) {
        const Coins coins = Achievements::_getGoldFromAchievements(row.achNew, row.achOld, row.sum);
        EXPECT_EQ(coins, row.coins) << row.achOld << " to " << row.achNew << (row.sum ? "" : " with the total");
        EXPECT_EQ(Achievements::_getSumCurrency(coins),
                  Achievements::_getSumCurrency(row.coins));
    }
}

}  // namespace
}  // namespace morvi::engine
