/*
 * Stateless screen geometry built on the sine and cosine of angles measured from "up". An angle
 * from _getAngleValues can be fed to _getVectorByAngle to get the unit direction from start to
 * goal.
 */
#include "foundation/MathGeometric.h"

#include <cmath>
#include <numbers>

#include "foundation/MathFast.h"

namespace morvi::foundation {

MathGeometric::Point MathGeometric::_getVectorByAngle(double angle) { return {std::sin(angle), -std::cos(angle)}; }

double MathGeometric::_getAngleValues(double startX, double startY, double goalX, double goalY) {
    // atan2 with x first measures from "down"; subtracting from pi turns that to "up". A goal
    // straight to the right gives pi - pi/2 = pi/2.
    return std::numbers::pi - std::atan2(goalX - startX, goalY - startY);
}

double MathGeometric::_distanceByValues(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double MathGeometric::_getT(double start, double end, double current) { return MathFast::_getT(start, end, current); }

bool MathGeometric::_inTolerance(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

bool MathGeometric::_inRectangleFastValues(double pointX, double pointY, const platform::Rect& rectangle) {
    return rectangle.x <= pointX && pointX <= rectangle.x + rectangle.width && rectangle.y <= pointY &&
           pointY <= rectangle.y + rectangle.height;
}

double MathGeometric::_angleDiferent(double angleTo, double currentAngle) {
    const double d = angleTo - currentAngle;
    // Going through sine and cosine drops whole turns: from 6.2 to 0.1 the raw difference is -6.1,
    // and the result about 0.18.
    return std::atan2(std::sin(d), std::cos(d));
}

MathGeometric::Point MathGeometric::_getRightNormal(const Point& vector) { return {-vector.y, vector.x}; }

}  // namespace morvi::foundation
