#pragma once
// One level result as the trainings hear it: the thirteen arguments of
// _levelCompleted, in their order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvi::achievements {

struct GAchLevelResult {
    std::string levelID;
    std::string oldAchievements;  // the stored rank before ("none" if never won)
    std::string newAchievements;  // this result's rank: "none", "ach1" to "ach4"
    bool buyable = false;
    bool victoryCurrent = false;
    bool victoryFirstTimes = false;  // the level's first win
    bool victoryAllTime = false;
    std::optional<std::vector<std::int32_t>> addGold;
    bool worldCompleted = false;
    bool worldCompletedFirstTime = false;
    bool showCollectButton = false;
    std::int32_t tryToComleted = 0;  // restarts of the level before its first win
    std::int32_t completedTimes = 0;
};

}  // namespace morvi::achievements
