/*
 * Compares result ranks and works out their rewards by position. _getOrder turns a rank's text
 * into its index in kOrder, and that same index picks the coins and the stars, so the three tables
 * must keep the same length and order.
 */
#include "engine/Achievements.h"

#include <array>
#include <numeric>

namespace morvi::engine {

namespace {

const std::array<const std::string*, 5> kOrder = {&Achievements::ACHIEVEMENT_NONE, &Achievements::ACHIEVEMENT_STAR_1,
                                                  &Achievements::ACHIEVEMENT_STAR_2, &Achievements::ACHIEVEMENT_STAR_3,
                                                  &Achievements::ACHIEVEMENT_GOLD_FISH};
constexpr std::array<std::int32_t, 5> kCoins = {0, 1, 2, 3, 0};
constexpr std::array<std::int32_t, 5> kStars = {0, 1, 2, 3, 3};

}  // namespace

std::int32_t Achievements::_getOrder(std::string_view id) {
    for (std::size_t i = 0; i < kOrder.size(); ++i)
        if (*kOrder[i] == id) return static_cast<std::int32_t>(i);
    return -1;
}

bool Achievements::_isFirstBiggerSecond(std::string_view achNew, std::string_view achOld) {
    return _getOrder(achNew) > _getOrder(achOld);
}

std::int32_t Achievements::_getStarsDiffAchievements(std::string_view achNew, std::string_view achOld) {
    if (!_isFirstBiggerSecond(achNew, achOld)) return 0;
    return _getOrder(achNew) - _getOrder(achOld);
}

// From "ach1" to "ach3" the result is {2, 3}, and {2, 3, 5} without `sum`. From "ach3" to "ach4"
// no coins are due, so the list is empty with `sum` and {0} without it.
std::vector<std::int32_t> Achievements::_getGoldFromAchievements(std::string_view achNew, std::string_view achOld,
                                                                 bool sum) {
    if (!_isFirstBiggerSecond(achNew, achOld)) return {0};
    std::vector<std::int32_t> golds;
    // From a text outside the table the rise starts at "none", which pays nothing.
    for (std::int32_t order = _getOrder(achOld) + 1; order <= _getOrder(achNew); ++order)
        if (order >= 0 && kCoins[static_cast<std::size_t>(order)] != 0)
            golds.push_back(kCoins[static_cast<std::size_t>(order)]);
    if (!sum) golds.push_back(_getSumCurrency(golds));
    return golds;
}

std::int32_t Achievements::_getSumCurrency(const std::vector<std::int32_t>& golds) {
    return std::accumulate(golds.begin(), golds.end(), 0);
}

std::vector<std::int32_t> Achievements::_getCurrencyAchievements() { return {kCoins.begin(), kCoins.end()}; }

std::int32_t Achievements::_getStars(std::string_view id, bool withouGoldFish) {
    const std::int32_t order = _getOrder(id);
    // Must come before the table lookup, since -1 is no valid index.
    if (order < 0) return -1;
    // The fish counts as a fourth star only when the flag is false; by default "ach4" equals
    // "ach3" with 3.
    if (id == ACHIEVEMENT_GOLD_FISH && !withouGoldFish) return 4;
    return kStars[static_cast<std::size_t>(order)];
}

}  // namespace morvi::engine
