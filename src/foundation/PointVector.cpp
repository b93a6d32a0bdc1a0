/*
 * Computes a straight-line distance from differences cut to integers.
 */
#include "foundation/PointVector.h"

#include <cmath>

#include "platform/data/IntCast.h"

namespace morvi::foundation {

double PointVector::_getDistanceByValues(double startX, double startY, double goalX, double goalY) {
    using platform::IntCast;
    // With startY 0.5 and goalY 3.6 this early cut makes dy 2; cutting only the difference would
    // give 3.
    const double gy = IntCast::toInt32(goalY);
    const double dx = IntCast::toInt32(goalX - startX);
    const double dy = IntCast::toInt32(gy - startY);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace morvi::foundation
