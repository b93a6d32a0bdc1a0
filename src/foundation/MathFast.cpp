/*
 * Small stateless number helpers; those that give or compare integers all convert through IntCast.
 */
#include "foundation/MathFast.h"

#include <algorithm>

#include "platform/data/IntCast.h"

namespace morvi::foundation {

using platform::IntCast;

double MathFast::_abs(double value) { return value >= 0 ? value : -value; }

std::int32_t MathFast::_round(double value) {
    // The cut goes toward zero, so the half is added on the value's own side: -2.5 becomes -3.0
    // and stays -3.
    return value > 0 ? IntCast::toInt32(value + 0.5) : IntCast::toInt32(value - 0.5);
}

// 1.237 becomes 123.7, then 124, then 1.24. The scaled value must fit 32 bits, so inputs beyond
// about 21 million wrap.
double MathFast::_twoDigitRound(double value) { return _round(value * 100) / 100.0; }

// Without the square root, compare the result with a squared limit.
double MathFast::_calculateNumberDistanceSquared(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return dx * dx + dy * dy;
}

bool MathFast::_isRange(double found, double from, double to) {
    const std::int32_t f = IntCast::toInt32(found);
    return IntCast::toInt32(from) <= f && f <= IntCast::toInt32(to);
}

bool MathFast::_isRangeNumber(double found, double from, double to) { return from <= found && found <= to; }

double MathFast::_getT(double start, double end, double current) { return (current - start) / (end - start); }

double MathFast::_randomRange(double a, double b, const std::function<double()>& random) {
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    return low + random() * (high - low);
}

}  // namespace morvi::foundation
