/*
 * Every write that takes reals goes through the same integer cut, so the coordinates stay whole.
 */
#include "foundation/IntPoint.h"

#include "platform/data/IntCast.h"

namespace morvi::foundation {

using platform::IntCast;

IntPoint::IntPoint(double x, double y) : _x(IntCast::toInt32(x)), _y(IntCast::toInt32(y)) {}

void IntPoint::_setValues(double x, double y) {
    _x = IntCast::toInt32(x);
    _y = IntCast::toInt32(y);
}

std::string IntPoint::toString() const { return "x:" + std::to_string(_x) + ";y:" + std::to_string(_y); }

// Fractions are lost at each call: 5 scaled by 0.5 gives 2, and scaling that by 2 gives 4.
IntPoint& IntPoint::_multiplication(double n) {
    _x = IntCast::toInt32(_x * n);
    _y = IntCast::toInt32(_y * n);
    return *this;
}

}  // namespace morvi::foundation
