#pragma once
// One day bucket of a sprint category: the qualifying results counted in an
// interval and the wall-clock time (ms since 1970) at which it starts.
// Stored as {"_count", "_startTime"}; a sprint keeps a list of them, oldest first.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/data/Value.h"

namespace morvi::achievements {

class GAchSpritCounterModel {
public:
    using List = std::vector<GAchSpritCounterModel>;
    // No sprint keeps more buckets than this; a longer stored list is broken.
    static constexpr std::size_t MAX_BUCKETS = 16;
    // Times beyond this (the year 2286) are no times a device clock gives.
    static constexpr double MAX_TIME = 1e13;

    GAchSpritCounterModel(std::int32_t count = 0, double startTime = NAN) : _count(count), _startTime(startTime) {}

    // Field by field: a count as GAchCounterModel reads it; a missing,
    // non-numeric, negative or huge start time reads as not-a-number.
    static GAchSpritCounterModel _getGAchSpritCounterModel(const platform::Value& stored);
    // The whole list; none when the stored object is not a list or is longer
    // than MAX_BUCKETS.
    static std::optional<List> _getList(const platform::Value& stored);
    static platform::Value toValue(const List& buckets);
    platform::Value toValue() const;

    std::int32_t _count;
    double _startTime;
};

}  // namespace morvi::achievements
