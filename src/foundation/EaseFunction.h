#pragma once
// Easing curves f(t, b, c, d): t elapsed, b start value, c change (end minus
// start), d duration. Every curve gives b at t = 0 and b + c at t = d (up to
// rounding). Stateless; a tween takes any of them as its custom ease.

namespace morvi::foundation {

class EaseFunction {
public:
    using EaseFn = double (*)(double t, double b, double c, double d);

    EaseFunction() = delete;

    // Hand-tuned polynomials in u = t / d.
    static double CUSTOM_OUT_BACK_QUADRATIC(double t, double b, double c, double d);
    static double CUSTOM_OUT_BACK_QUADRATIC2(double t, double b, double c, double d);
    static double MORVI_BOUNCE(double t, double b, double c, double d);

    // Robert Penner's equations.
    static double easeLinear(double t, double b, double c, double d);

    static double easeInSine(double t, double b, double c, double d);
    static double easeOutSine(double t, double b, double c, double d);
    static double easeInOutSine(double t, double b, double c, double d);

    static double easeInQuad(double t, double b, double c, double d);
    static double easeOutQuad(double t, double b, double c, double d);
    static double easeInOutQuad(double t, double b, double c, double d);

    static double easeInCubic(double t, double b, double c, double d);
    static double easeOutCubic(double t, double b, double c, double d);
    static double easeInOutCubic(double t, double b, double c, double d);

    static double easeInQuart(double t, double b, double c, double d);
    static double easeOutQuart(double t, double b, double c, double d);
    static double easeInOutQuart(double t, double b, double c, double d);

    static double easeInQuint(double t, double b, double c, double d);
    static double easeOutQuint(double t, double b, double c, double d);
    static double easeInOutQuint(double t, double b, double c, double d);

    static double easeInExpo(double t, double b, double c, double d);
    static double easeOutExpo(double t, double b, double c, double d);
    static double easeInOutExpo(double t, double b, double c, double d);

    static double easeInCircular(double t, double b, double c, double d);
    static double easeOutCircular(double t, double b, double c, double d);
    static double easeInOutCircular(double t, double b, double c, double d);

    // a: amplitude, p: period; 0 picks the default for either. Overloads
    // rather than default arguments, so the 4-argument forms fit EaseFn.
    static double easeInElastic(double t, double b, double c, double d);
    static double easeInElastic(double t, double b, double c, double d, double a, double p);
    static double easeOutElastic(double t, double b, double c, double d);
    static double easeOutElastic(double t, double b, double c, double d, double a, double p);
    static double easeInOutElastic(double t, double b, double c, double d);
    static double easeInOutElastic(double t, double b, double c, double d, double a, double p);

    // s: overshoot; the 4-argument forms use 1.70158.
    static double easeInBack(double t, double b, double c, double d);
    static double easeInBack(double t, double b, double c, double d, double s);
    static double easeOutBack(double t, double b, double c, double d);
    static double easeOutBack(double t, double b, double c, double d, double s);
    static double easeInOutBack(double t, double b, double c, double d);
    static double easeInOutBack(double t, double b, double c, double d, double s);

    static double easeInBounce(double t, double b, double c, double d);
    static double easeOutBounce(double t, double b, double c, double d);
    static double easeInOutBounce(double t, double b, double c, double d);
};

}  // namespace morvi::foundation
