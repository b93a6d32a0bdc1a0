/*
 * Compares easing curves with values worked out independently of them. A table of rows, each
 * holding a curve with its t, b, c, d and expected result, feeds two tests: one evaluates the
 * curves inside their range, the other reuses the rows to check that t = 0 gives b and t = d gives
 * b + c. Two further tests work without the table: one demands exact ends where a curve's formula
 * would miss them, the other scans the hand-tuned polynomials for their peaks and dips.
 */
#include "foundation/EaseFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using morvi::foundation::EaseFunction;
using E = EaseFunction;

constexpr double PI = std::numbers::pi;

// Expected values below are written from the curves' closed forms in u = t / d,
// not from the code under test. Most rows use b = 10, c = -4, d = 8.
constexpr double B = 10, C = -4, D = 8;

// The power curve turned round, so it starts fast and slows into 1. For n = 2 and u = 0.375 it
// gives 1 - 0.625^2 = 0.609375.
double outPow(int n, double u) { return 1 - std::pow(1 - u, n); }
// Two mirrored halves that meet at u = 0.5, where both give 0.5. The factor 2^(n-1) makes them
// meet: for n = 2 and u = 0.75 the result is 1 - 2 * 0.0625 = 0.875.
double inOutPow(int n, double u) {
    return u < 0.5 ? std::pow(2, n - 1) * std::pow(u, n) : 1 - std::pow(2, n - 1) * std::pow(1 - u, n);
}
// C is negative, so the value falls as progress rises: at(0.375) = 10 - 1.5 = 8.5, the linear
// row's result. Progress above 1 lands below 6.
double at(double p) { return B + C * p; }  // the value at progress p

// In-out overshoot: 1.70158 * 1.525.
constexpr double S2 = 2.5949095;

struct Row {
    // Also the key by which the end test skips repeats, so a variant with other extra arguments
    // needs a name of its own.
    std::string name;
    // Called with four arguments. Curves that are to get an explicit amplitude, period or
    // overshoot are wrapped in a lambda that supplies it.
    E::EaseFn fn;
    double t, b, c, d, expected;
};

const std::vector<Row>& rows() {
    // Built on the first call and then shared by reference between the tests that loop over it.
    static const std::vector<Row> table = {
        {"CUSTOM_OUT_BACK_QUADRATIC", &E::CUSTOM_OUT_BACK_QUADRATIC, 3, B, C, D,
         at(0.375 * (8 + 0.375 * (-15 + 0.375 * (10 - 2 * 0.375))))},
        {"CUSTOM_OUT_BACK_QUADRATIC2", &E::CUSTOM_OUT_BACK_QUADRATIC2, 3, B, C, D,
         at(0.375 * (-2.65 + 0.375 * (22.295 + 0.375 * (-41.19 + 0.375 * (32.8925 - 10.3475 * 0.375)))))},
        {"MORVI_BOUNCE", &E::MORVI_BOUNCE, 3, B, C, D,
         at(0.375 * (3.25 + 0.375 * (0.594999999999999 + 0.375 * (-8.285 + 0.375 * (6.785 - 1.345 * 0.375)))))},

        {"easeLinear", &E::easeLinear, 3, B, C, D, 8.5},

        {"easeInSine", &E::easeInSine, 2, 2, 6, 4, 2 + 6 * (1 - std::sqrt(0.5))},
        {"easeOutSine", &E::easeOutSine, 1, 0, 100, 2, 70.71067811865474},
        {"easeOutSine", &E::easeOutSine, 3, B, C, D, at(std::sin(3 * PI / 16))},
        {"easeInOutSine", &E::easeInOutSine, 2, B, C, D, at((1 - std::sqrt(0.5)) / 2)},
        {"easeInOutSine", &E::easeInOutSine, 6, B, C, D, at((1 + std::sqrt(0.5)) / 2)},

        {"easeInQuad", &E::easeInQuad, 3, B, C, D, at(std::pow(0.375, 2))},
        {"easeOutQuad", &E::easeOutQuad, 3, B, C, D, at(outPow(2, 0.375))},
        {"easeInOutQuad", &E::easeInOutQuad, 3, B, C, D, at(inOutPow(2, 0.375))},
        {"easeInOutQuad", &E::easeInOutQuad, 6, B, C, D, at(inOutPow(2, 0.75))},
        {"easeInCubic", &E::easeInCubic, 3, B, C, D, at(std::pow(0.375, 3))},
        {"easeOutCubic", &E::easeOutCubic, 3, B, C, D, at(outPow(3, 0.375))},
        {"easeInOutCubic", &E::easeInOutCubic, 3, B, C, D, at(inOutPow(3, 0.375))},
        {"easeInOutCubic", &E::easeInOutCubic, 6, B, C, D, at(inOutPow(3, 0.75))},
        {"easeInQuart", &E::easeInQuart, 3, B, C, D, at(std::pow(0.375, 4))},
        {"easeOutQuart", &E::easeOutQuart, 3, B, C, D, at(outPow(4, 0.375))},
        {"easeInOutQuart", &E::easeInOutQuart, 3, B, C, D, at(inOutPow(4, 0.375))},
        {"easeInOutQuart", &E::easeInOutQuart, 6, B, C, D, at(inOutPow(4, 0.75))},
        {"easeInQuint", &E::easeInQuint, 3, B, C, D, at(std::pow(0.375, 5))},
        {"easeOutQuint", &E::easeOutQuint, 3, B, C, D, at(outPow(5, 0.375))},
        {"easeInOutQuint", &E::easeInOutQuint, 3, B, C, D, at(inOutPow(5, 0.375))},
        {"easeInOutQuint", &E::easeInOutQuint, 6, B, C, D, at(inOutPow(5, 0.75))},

        {"easeInExpo", &E::easeInExpo, 3, B, C, D, at(std::exp2(-6.25))},
        {"easeOutExpo", &E::easeOutExpo, 3, B, C, D, at(1 - std::exp2(-3.75))},
        {"easeInOutExpo", &E::easeInOutExpo, 2, B, C, D, at(1.0 / 64)},
        {"easeInOutExpo", &E::easeInOutExpo, 6, B, C, D, at(1 - 1.0 / 64)},

        {"easeInCircular", &E::easeInCircular, 3, B, C, D, at(1 - std::sqrt(1 - 0.375 * 0.375))},
        {"easeOutCircular", &E::easeOutCircular, 3, B, C, D, at(std::sqrt(0.375 * (2 - 0.375)))},
        {"easeInOutCircular", &E::easeInOutCircular, 3, B, C, D, at((1 - std::sqrt(1 - 0.75 * 0.75)) / 2)},
        {"easeInOutCircular", &E::easeInOutCircular, 6, B, C, D, at((1 + std::sqrt(1 - 0.5 * 0.5)) / 2)},

        // Default elastic: amplitude c, period 0.3 d (0.45 d in-out), shifted
        // by a quarter period.
        {"easeInElastic", &E::easeInElastic, 6, B, C, D,
         B - C * std::exp2(-2.5) * std::sin(2 * PI * (-0.25 - 0.075) / 0.3)},
        {"easeOutElastic", &E::easeOutElastic, 3, B, C, D,
         B + C + C * std::exp2(-3.75) * std::sin(2 * PI * (0.375 - 0.075) / 0.3)},
        {"easeInOutElastic", &E::easeInOutElastic, 3, B, C, D,
         B - C / 2 * std::exp2(-2.5) * std::sin(2 * PI * (-0.25 - 0.1125) / 0.45)},
        {"easeInOutElastic", &E::easeInOutElastic, 6, B, C, D,
         B + C + C / 2 * std::exp2(-5) * std::sin(2 * PI * (0.5 - 0.1125) / 0.45)},
        // Amplitude 8 >= |c| and period 0.5: the shift is p / 2pi * asin(c / a) =
        // -1/24, so the sine's argument is 73pi/6 and the sine 0.5.
        {"easeOutElastic a=8 p=0.5", [](double t, double b, double c, double d) {
             // The period is in the units of t, not a fraction of d: the sine's argument is (3 +
             // 1/24) * 2pi / 0.5 = 73pi/6. The default period would be 0.3 * 8 = 2.4 here.
             return E::easeOutElastic(t, b, c, d, 8, 0.5);
         }, 3, B, C, D, B + C + 8 * std::exp2(-3.75) * 0.5},
        // An amplitude below |c| falls back to c with the quarter-period shift.
        {"easeOutElastic a=1", [](double t, double b, double c, double d) {
             // The 0 passed as period selects the default as well, which is why the expected value
             // divides by 0.3.
             return E::easeOutElastic(t, b, c, d, 1, 0);
         }, 3, B, C, D, B + C + C * std::exp2(-3.75) * std::sin(2 * PI * (0.375 - 0.075) / 0.3)},

        {"easeInBack", &E::easeInBack, 3, B, C, D, at(2.70158 * std::pow(0.375, 3) - 1.70158 * std::pow(0.375, 2))},
        {"easeOutBack", &E::easeOutBack, 3, B, C, D,
         at(1 + 2.70158 * std::pow(-0.625, 3) + 1.70158 * std::pow(-0.625, 2))},
        {"easeInOutBack", &E::easeInOutBack, 3, B, C, D,
         at(((S2 + 1) * std::pow(0.75, 3) - S2 * std::pow(0.75, 2)) / 2)},
        {"easeInOutBack", &E::easeInOutBack, 6, B, C, D,
         at(((S2 + 1) * std::pow(-0.5, 3) + S2 * std::pow(-0.5, 2) + 2) / 2)},
        {"easeInBack s=2", [](double t, double b, double c, double d) {
             // With s = 2 the curve is 3u^3 - 2u^2, about -0.123 at u = 0.375. The value therefore
             // first backs away from the target, to about 10.49.
             return E::easeInBack(t, b, c, d, 2);
         }, 3, B, C, D, at(3 * std::pow(0.375, 3) - 2 * std::pow(0.375, 2))},
        {"easeOutBack s=0", [](double t, double b, double c, double d) {
             // Without overshoot the back curve reduces to the plain cubic ease-out, so the power
             // helper gives the expected value.
             return E::easeOutBack(t, b, c, d, 0);
         }, 3, B, C, D, at(outPow(3, 0.375))},
        {"easeInOutBack s=2", [](double t, double b, double c, double d) {
             // The in-out form scales the overshoot by 1.525, so 2 becomes 3.05 and the cubic
             // factor 4.05. At t = 6 the second half works with 2 * 0.75 - 2 = -0.5.
             return E::easeInOutBack(t, b, c, d, 2);
         }, 6, B, C, D, at((4.05 * std::pow(-0.5, 3) + 3.05 * std::pow(-0.5, 2) + 2) / 2)},

        // One row per parabola of the bounce (u = 0.25, 0.5, 0.8, 0.95), one by a split.
        {"easeOutBounce", &E::easeOutBounce, 2, B, C, D, at(0.47265625)},
        {"easeOutBounce", &E::easeOutBounce, 2.9375, B, C, D, at(0.990329742431640625)},  // just past 4/11
        {"easeOutBounce", &E::easeOutBounce, 4, B, C, D, at(0.765625)},
        {"easeOutBounce", &E::easeOutBounce, 6.4, B, C, D, at(0.94)},
        {"easeOutBounce", &E::easeOutBounce, 7.6, B, C, D, at(0.98453125)},
        {"easeInBounce", &E::easeInBounce, 4, B, C, D, at(1 - 0.765625)},
        {"easeInBounce", &E::easeInBounce, 0.4, B, C, D, at(1 - 0.98453125)},
        {"easeInOutBounce", &E::easeInOutBounce, 2, B, C, D, at((1 - 0.765625) / 2)},
        {"easeInOutBounce", &E::easeInOutBounce, 7.2, B, C, D, at((1 + 0.94) / 2)},
    };
    return table;
}

// Absolute near zero and relative for large values: an expected 0 allows 1e-12, an expected 247
// about 2.5e-10. A purely relative bound would leave no room at 0.
double tolerance(double expected) { return 1e-12 * (1 + std::fabs(expected)); }

TEST(EaseFunctionTest, CurvesMatchTheirClosedForms) {
    for (const Row& r : rows())
        EXPECT_NEAR(r.fn(r.t, r.b, r.c, r.d), r.expected, tolerance(r.expected))
            << r.name << " at t=" << r.t;
}

TEST(EaseFunctionTest, EveryCurveRunsFromBToBPlusC) {
    std::set<std::string> seen;
    for (const Row& r : rows()) {
        // Later rows of the same name would repeat the same end checks, so just the first row of a
        // name supplies its b, c and d.
        if (!seen.insert(r.name).second) continue;
        // The second triple adds a negative start and a large positive change, so a curve cannot
        // pass merely because of the values in its row.
        for (const auto& [b, c, d] : {std::tuple{r.b, r.c, r.d}, std::tuple{-3.0, 250.0, 30.0}}) {
            EXPECT_NEAR(r.fn(0, b, c, d), b, tolerance(b)) << r.name;
            EXPECT_NEAR(r.fn(d, b, c, d), b + c, tolerance(b + c)) << r.name;
        }
    }
}

// Without their end tests these curves would miss an end (by c / 1024 for the
// exponentials), so the ends must come out exactly.
TEST(EaseFunctionTest, TestedEndsAreExact) {
    // Neither 0.1 nor 0.7 has an exact binary form, so an end reached through extra arithmetic
    // could differ in the last bit and fail the equality checks.
    const double b = 0.1, c = 0.7, d = 3;
    // The in curve is tested at its start and the out curve at its end, because that is where
    // their exponential leaves 1/1024 over. At the opposite end the power is 2^0 = 1 and fits by
    // itself.
    EXPECT_EQ(E::easeInExpo(0, b, c, d), b);
    EXPECT_EQ(E::easeOutExpo(d, b, c, d), b + c);
    for (E::EaseFn fn : {E::EaseFn{&E::easeInOutExpo}, E::EaseFn{&E::easeInElastic},
                         E::EaseFn{&E::easeOutElastic}, E::EaseFn{&E::easeInOutElastic}}) {
        EXPECT_EQ(fn(0, b, c, d), b);
        EXPECT_EQ(fn(d, b, c, d), b + c);
    }
    // Passing an amplitude and period must not bypass the end tests, since the sine term would
    // otherwise leave a remainder here.
    EXPECT_EQ(E::easeInElastic(0, b, c, d, 5, 0.7), b);
    EXPECT_EQ(E::easeOutElastic(d, b, c, d, 5, 0.7), b + c);
    EXPECT_EQ(E::easeInOutElastic(d, b, c, d, 5, 0.7), b + c);
}

// The hand-tuned curves' overshoots and dips, found by sampling g(u) = f(u, 0, 1, 1).
TEST(EaseFunctionTest, CustomCurvesPeakWhereTuned) {
    // One turning point to search for: the window `from` to `to`, whether it is a maximum or a
    // minimum, and the expected position and height.
    struct Extreme {
        const char* name;
        E::EaseFn fn;
        double from, to;
        bool isMax;
        double u, value;
    };
    // The second curve dips before it overshoots, so its range is split at 0.4 and each search
    // sees one of the two extremes.
    const Extreme extremes[] = {
        {"CUSTOM_OUT_BACK_QUADRATIC", &E::CUSTOM_OUT_BACK_QUADRATIC, 0, 1, true, 0.4313, 1.3932},
        {"CUSTOM_OUT_BACK_QUADRATIC2", &E::CUSTOM_OUT_BACK_QUADRATIC2, 0, 0.4, false, 0.0731, -0.0898},
        {"CUSTOM_OUT_BACK_QUADRATIC2", &E::CUSTOM_OUT_BACK_QUADRATIC2, 0.4, 1, true, 0.8166, 1.1425},
        {"MORVI_BOUNCE", &E::MORVI_BOUNCE, 0, 1, true, 0.6013, 1.1494},
    };
    for (const Extreme& x : extremes) {
        double bestU = x.from, best = x.fn(x.from, 0, 1, 1);
        // At most 1e-5 lies between samples, ten times finer than the tolerance on the position.
        // The multiplication by i comes before the division, which keeps the quotient in floating
        // point; `i / 100000` on its own would be 0 until the last pass.
        for (int i = 1; i <= 100000; ++i) {
            const double u = x.from + (x.to - x.from) * i / 100000;
            const double v = x.fn(u, 0, 1, 1);
            // The comma keeps both assignments under the `if`, so the position and the value stay
            // a pair. The strict comparison keeps the first of equal samples.
            if (x.isMax ? v > best : v < best) best = v, bestU = u;
        }
        EXPECT_NEAR(bestU, x.u, 1e-4) << x.name;
        EXPECT_NEAR(best, x.value, 1e-4) << x.name;
    }
    // The first one settles on 1 with zero slope.
    EXPECT_NEAR(E::CUSTOM_OUT_BACK_QUADRATIC(1 - 1e-4, 0, 1, 1), 1, 1e-7);
}

}  // namespace
