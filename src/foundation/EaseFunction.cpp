/*
 * Computes tween values purely from the arguments, so calls may come in any order. The usual path
 * is to rescale t to a fraction of d, shape it, then scale by c and offset by b. In-out curves
 * that divide by d / 2 have t running from 0 to 2, with halves that meet at b + c / 2. The short
 * elastic and back forms forward to the long ones, and the other bounces are built from
 * easeOutBounce. d is a divisor, so it must not be 0.
 */
#include "foundation/EaseFunction.h"

#include <cmath>
#include <numbers>

namespace morvi::foundation {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double HALF_PI = PI / 2;
// With this value easeInBack dips to b - 0.1c, near t = 0.42d, and easeOutBack mirrors that past
// the end.
constexpr double OVERSHOOT = 1.70158;

// Phase shift of the elastic curves: a quarter period when the amplitude is
// left to default (0) or too small to reach the end value.
double elasticShift(double c, double& a, double p) {
    // With a = c the arcsine would be a quarter turn, hence p / 4. The caller's a changes too,
    // since the curves multiply by it. When a and c are both 0, this branch also avoids dividing 0
    // by 0.
    if (a == 0 || a < std::fabs(c)) {
        a = c;
        return p / 4;
    }
    return p / (2 * PI) * std::asin(c / a);
}

}  // namespace

double EaseFunction::CUSTOM_OUT_BACK_QUADRATIC(double t, double b, double c, double d) {
    const double u = t / d, u2 = u * u, u3 = u2 * u;
    return b + c * (-2 * (u2 * u2) + 10 * u3 - 15 * u2 + 8 * u);
}

// The negative linear term pulls back first, to about b - 0.08c at u = 0.1; the curve then
// overshoots, to about b + 1.1c at u = 0.7.
double EaseFunction::CUSTOM_OUT_BACK_QUADRATIC2(double t, double b, double c, double d) {
    const double u = t / d, u2 = u * u, u3 = u2 * u;
    return b + c * (-10.3475 * (u3 * u2) + 32.8925 * (u2 * u2) - 41.19 * u3 + 22.295 * u2 - 2.65 * u);
}

// Overshoots once, peaking at about b + 1.15c near u = 0.6, and comes back to the end without a
// second swing.
double EaseFunction::MORVI_BOUNCE(double t, double b, double c, double d) {
    const double u = t / d, u2 = u * u, u3 = u2 * u;
    // The u² coefficient is kept as tuned, so the end is b + c only to ~1e-15.
    return b + c * (-1.345 * (u3 * u2) + 6.785 * (u2 * u2) - 8.285 * u3 + 0.594999999999999 * u2 + 3.25 * u);
}

double EaseFunction::easeLinear(double t, double b, double c, double d) { return c * t / d + b; }

double EaseFunction::easeInSine(double t, double b, double c, double d) { return -c * std::cos(t / d * HALF_PI) + c + b; }
double EaseFunction::easeOutSine(double t, double b, double c, double d) { return c * std::sin(t / d * HALF_PI) + b; }
double EaseFunction::easeInOutSine(double t, double b, double c, double d) { return -c / 2 * (std::cos(PI * t / d) - 1) + b; }

double EaseFunction::easeInQuad(double t, double b, double c, double d) { t /= d; return c * t * t + b; }
double EaseFunction::easeOutQuad(double t, double b, double c, double d) { t /= d; return -c * t * (t - 2) + b; }
double EaseFunction::easeInOutQuad(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t + b;
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

double EaseFunction::easeInCubic(double t, double b, double c, double d) { t /= d; return c * t * t * t + b; }
double EaseFunction::easeOutCubic(double t, double b, double c, double d) { t = t / d - 1; return c * (t * t * t + 1) + b; }
double EaseFunction::easeInOutCubic(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t + b;
    // t now runs from -1 to 0, so the cube does too and the change goes from c / 2 to c.
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

double EaseFunction::easeInQuart(double t, double b, double c, double d) { t /= d; return c * t * t * t * t + b; }
double EaseFunction::easeOutQuart(double t, double b, double c, double d) { t = t / d - 1; return -c * (t * t * t * t - 1) + b; }
double EaseFunction::easeInOutQuart(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    // An even power loses the sign of t, so the factor is negated: t = -1 gives -c / 2 * (1 - 2) =
    // c / 2.
    return -c / 2 * (t * t * t * t - 2) + b;
}

double EaseFunction::easeInQuint(double t, double b, double c, double d) { t /= d; return c * t * t * t * t * t + b; }
double EaseFunction::easeOutQuint(double t, double b, double c, double d) { t = t / d - 1; return c * (t * t * t * t * t + 1) + b; }
double EaseFunction::easeInOutQuint(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

// The exponential never quite reaches its ends (off by c / 1024), hence the tests.
double EaseFunction::easeInExpo(double t, double b, double c, double d) {
    return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
double EaseFunction::easeOutExpo(double t, double b, double c, double d) {
    return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
}
double EaseFunction::easeInOutExpo(double t, double b, double c, double d) {
    // Both ends are tested before t is rescaled, because t == d marks the end only in the original
    // units.
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
    return c / 2 * (-std::pow(2, -10 * (t - 1)) + 2) + b;
}

double EaseFunction::easeInCircular(double t, double b, double c, double d) { t /= d; return -c * (std::sqrt(1 - t * t) - 1) + b; }
double EaseFunction::easeOutCircular(double t, double b, double c, double d) { t = t / d - 1; return c * std::sqrt(1 - t * t) + b; }
double EaseFunction::easeInOutCircular(double t, double b, double c, double d) {
    t /= d / 2;
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

double EaseFunction::easeInElastic(double t, double b, double c, double d) { return easeInElastic(t, b, c, d, 0, 0); }
double EaseFunction::easeInElastic(double t, double b, double c, double d, double a, double p) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    if (p == 0) p = d * 0.3;
    const double s = elasticShift(c, a, p);
    t -= 1;
    // s and p are in the unit of d, so the shifted fraction is multiplied by d again before the
    // sine.
    return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * PI) / p)) + b;
}

double EaseFunction::easeOutElastic(double t, double b, double c, double d) { return easeOutElastic(t, b, c, d, 0, 0); }
double EaseFunction::easeOutElastic(double t, double b, double c, double d, double a, double p) {
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    if (p == 0) p = d * 0.3;
    const double s = elasticShift(c, a, p);
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * PI) / p) + c + b;
}

double EaseFunction::easeInOutElastic(double t, double b, double c, double d) { return easeInOutElastic(t, b, c, d, 0, 0); }
double EaseFunction::easeInOutElastic(double t, double b, double c, double d, double a, double p) {
    if (t == 0) return b;
    t /= d / 2;
    if (t == 2) return b + c;
    if (p == 0) p = d * 0.44999999999999996;  // 0.3 * 1.5
    const double s = elasticShift(c, a, p);
    // Must be read before the shift below, which both halves need.
    const bool firstHalf = t < 1;
    t -= 1;
    if (firstHalf) return -0.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * PI) / p)) + b;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * PI) / p) * 0.5 + c + b;
}

double EaseFunction::easeInBack(double t, double b, double c, double d) { return easeInBack(t, b, c, d, OVERSHOOT); }
double EaseFunction::easeInBack(double t, double b, double c, double d, double s) {
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

double EaseFunction::easeOutBack(double t, double b, double c, double d) { return easeOutBack(t, b, c, d, OVERSHOOT); }
double EaseFunction::easeOutBack(double t, double b, double c, double d, double s) {
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double EaseFunction::easeInOutBack(double t, double b, double c, double d) { return easeInOutBack(t, b, c, d, OVERSHOOT); }
double EaseFunction::easeInOutBack(double t, double b, double c, double d, double s) {
    // Each half spans only c / 2, so s is enlarged; with the default overshoot the dip stays at
    // about 10% of c.
    s *= 1.525;
    t /= d / 2;
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

// 7.5625 is 2.75 squared, which makes neighbouring parabolas meet at exactly the full change: at t
// = 2 / 2.75 the second gives 0.25 + 0.75 = 1. The low points 0.75, 0.9375 and 0.984375 are
// rebounds of 1/4, 1/16 and 1/64.
double EaseFunction::easeOutBounce(double t, double b, double c, double d) {
    t /= d;
    if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
    if (t < 2 / 2.75) { t -= 1.5 / 2.75; return c * (7.5625 * t * t + 0.75) + b; }
    if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return c * (7.5625 * t * t + 0.9375) + b; }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}
// Runs the out bounce backwards: t = 0 asks for its end value c, and c - c + b leaves b.
double EaseFunction::easeInBounce(double t, double b, double c, double d) { return c - easeOutBounce(d - t, 0, c, d) + b; }
double EaseFunction::easeInOutBounce(double t, double b, double c, double d) {
    // The inner calls get 0 as start value, so the halving scales only the change and b is added
    // once at full size.
    if (t < d / 2) return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
    return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

}  // namespace morvi::foundation
