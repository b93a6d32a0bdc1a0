#pragma once
// The stored progress of a counter category: how many qualifying results
// count towards its training in progress. Stored as {"_count"}.

#include <cstdint>

#include "platform/data/Value.h"

namespace morvi::achievements {

class GAchCounterModel {
public:
    // A stored count above this is no count a player could reach: it reads as 0.
    static constexpr std::int32_t MAX_COUNT = 1000000;

    explicit GAchCounterModel(std::int32_t count = 0) : _count(count) {}

    // Field by field: a missing, non-numeric, fractional, negative or huge
    // count reads as 0.
    static GAchCounterModel _getGAchCounterModel(const platform::Value& stored);
    platform::Value toValue() const;
    // A stored count as the readers take it: 0 unless a whole number from 0 to MAX_COUNT.
    static std::int32_t _checkedCount(const platform::Value& stored);

    std::int32_t _count;
};

}  // namespace morvi::achievements
