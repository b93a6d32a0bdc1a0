#pragma once
// The result ranks of a level, "none" < "ach1" < "ach2" < "ach3" < "ach4"
// (the gold fish): their order, their stars and the coins each one earns.
// A text outside the table stands below "none".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvi::engine {

class Achievements {
public:
    Achievements() = delete;

    static inline const std::string ACHIEVEMENT_NONE = "none";
    static inline const std::string ACHIEVEMENT_STAR_1 = "ach1";
    static inline const std::string ACHIEVEMENT_STAR_2 = "ach2";
    static inline const std::string ACHIEVEMENT_STAR_3 = "ach3";
    static inline const std::string ACHIEVEMENT_GOLD_FISH = "ach4";

    // The rank's place in the order, -1 for a text outside the table.
    static std::int32_t _getOrder(std::string_view id);
    static bool _isFirstBiggerSecond(std::string_view achNew, std::string_view achOld);
    // 0 unless achNew outranks achOld, else the difference of their orders
    // ("ach4" counts one above "ach3").
    static std::int32_t _getStarsDiffAchievements(std::string_view achNew, std::string_view achOld);
    // The coins of every rank above achOld up to achNew, zeros left out ({0}
    // when achNew does not outrank achOld); without `sum` their total follows.
    static std::vector<std::int32_t> _getGoldFromAchievements(std::string_view achNew, std::string_view achOld,
                                                              bool sum);
    static std::int32_t _getSumCurrency(const std::vector<std::int32_t>& golds);
    // 0, 1, 2, 3, 0 in rank order.
    static std::vector<std::int32_t> _getCurrencyAchievements();
    // "ach4" gives 3, or 4 counting the gold fish; a text outside the table -1.
    static std::int32_t _getStars(std::string_view id, bool withouGoldFish = true);
};

}  // namespace morvi::engine
