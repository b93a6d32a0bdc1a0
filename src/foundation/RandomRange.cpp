/*
 * Maps one random draw linearly onto the span between the bounds.
 */
#include "foundation/RandomRange.h"

namespace morvi::foundation {

double RandomRange::_randomRange(double low, double high, const std::function<double()>& random) {
    return low + (high - low) * random();
}

}  // namespace morvi::foundation
