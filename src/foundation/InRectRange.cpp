/*
 * Sorts each pair of opposite edges with min and max, so one strict comparison serves extents of
 * either sign.
 */
#include "foundation/InRectRange.h"

#include <algorithm>

#include "platform/data/IntCast.h"

namespace morvi::foundation {

bool InRectRange::_inRectangeByRectangle(double goalX, double goalY, const platform::Rect& rectangle) {
    const double gx = platform::IntCast::toInt32(goalX);
    const double gy = platform::IntCast::toInt32(goalY);
    const double x2 = rectangle.x + rectangle.width;
    const double y2 = rectangle.y + rectangle.height;
    // With x 10 and width 5, a goalX of 10.9 is cut to 10 and fails, while 11 passes.
    return std::min(rectangle.x, x2) < gx && gx < std::max(rectangle.x, x2) && std::min(rectangle.y, y2) < gy &&
           gy < std::max(rectangle.y, y2);
}

}  // namespace morvi::foundation
