/*
 * Adds a fixed target count to the base definition, for trainings judged by a single number.
 */
#pragma once
// A training completed by reaching a count.

#include <cstdint>
#include <string>

#include "playerProfile/GAchDefinition.h"

namespace morvi::playerProfile {

class GAchDefinitionCounter : public GAchDefinition {
public:
    GAchDefinitionCounter(std::string achievementId, std::string category, std::int32_t shareBonus, std::int32_t count)
        : GAchDefinition(std::move(achievementId), std::move(category), shareBonus), _count(count) {}

    // Const like the base fields, so definitions can be shared without changing.
    const std::int32_t _count;
};

}  // namespace morvi::playerProfile
