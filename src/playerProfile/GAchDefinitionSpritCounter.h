#pragma once
// A training that has to reach its count within each of a number of
// consecutive intervals.

#include <cstdint>
#include <string>

#include "playerProfile/GAchDefinitionCounter.h"

namespace morvi::playerProfile {

class GAchDefinitionSpritCounter : public GAchDefinitionCounter {
public:
    GAchDefinitionSpritCounter(std::string achievementId, std::string category, std::int32_t shareBonus,
                               std::int32_t count, std::int32_t timeInterval, std::int32_t intervals)
        : GAchDefinitionCounter(std::move(achievementId), std::move(category), shareBonus, count),
          _timeInterval(timeInterval),
          _intervals(intervals) {}

    const std::int32_t _timeInterval;  // ms
    const std::int32_t _intervals;
};

}  // namespace morvi::playerProfile
