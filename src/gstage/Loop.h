#pragma once
// A range of a sheet's frames played a number of times before the sheet
// moves on, and the loop it moves on to.

#include <cstdint>

namespace morvi::gstage {

struct Loop {
    std::int32_t _startFrame = 0;
    std::int32_t _endFrame = 0;       // included
    std::int32_t _totalLoop = 0;      // extra runs: the range plays _totalLoop + 1 times
    std::int32_t _nextLoopIndex = -1; // -1: the following loop
};

}  // namespace morvi::gstage
