#pragma once
// The fixed definition of one training: its id, its category and what sharing
// it pays. The table hands out the counter and sprint-counter kinds through
// this base; the virtual destructor only lets callers test the kind safely.

#include <cstdint>
#include <string>

namespace morvi::playerProfile {

class GAchDefinition {
public:
    GAchDefinition(std::string achievementId, std::string category, std::int32_t shareBonus)
        : _achievementId(std::move(achievementId)), _category(std::move(category)), _shareBonus(shareBonus) {}
    virtual ~GAchDefinition() = default;

    const std::string _achievementId;
    const std::string _category;
    const std::int32_t _shareBonus;
};

}  // namespace morvi::playerProfile
