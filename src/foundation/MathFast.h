#pragma once
// Number, range and distance helpers. Integer arguments and results follow
// the runtime's conversion: cut toward zero, wrapped at 32 bits, NaN as 0.

#include <cstdint>
#include <functional>

namespace morvi::foundation {

class MathFast {
public:
    MathFast() = delete;

    static double _abs(double value);
    // Halves go away from zero: 2.5 gives 3, -2.5 gives -3.
    static std::int32_t _round(double value);
    static double _twoDigitRound(double value);
    static double _calculateNumberDistanceSquared(double x1, double y1, double x2, double y2);
    // Both ends inclusive, on the arguments cut to integers (499.9 counts as 499).
    static bool _isRange(double found, double from, double to);
    // Both ends inclusive; false when any argument is NaN.
    static bool _isRangeNumber(double found, double from, double to);
    // Not clamped; start == end gives an infinity or NaN.
    static double _getT(double start, double end, double current);
    // Uniform between the bounds, in either order; the upper one is never reached.
    // random gives values uniform in [0, 1).
    static double _randomRange(double a, double b, const std::function<double()>& random);
};

}  // namespace morvi::foundation
