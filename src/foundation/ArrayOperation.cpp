/*
 * Turns one call of the random source into an index that stays inside the array, whatever number
 * the source returns.
 */
#include "foundation/ArrayOperation.h"

#include <cmath>

namespace morvi::foundation {

std::size_t ArrayOperation::drawIndex(std::size_t count, const std::function<double()>& random) {
    const double j = std::floor(random() * static_cast<double>(count));
    if (!(j >= 0)) return 0;  // NaN too
    if (j >= static_cast<double>(count)) return count - 1;
    return static_cast<std::size_t>(j);
}

}  // namespace morvi::foundation
