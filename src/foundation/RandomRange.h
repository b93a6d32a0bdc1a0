#pragma once
// A uniform random real between two bounds.

#include <functional>

namespace morvi::foundation {

class RandomRange {
public:
    RandomRange() = delete;

    // low + (high - low) x r with r from random, uniform in [0, 1).
    static double _randomRange(double low, double high, const std::function<double()>& random);
};

}  // namespace morvi::foundation
