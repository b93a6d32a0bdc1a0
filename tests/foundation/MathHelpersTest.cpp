/*
 * Checks the number, angle, rectangle, distance, shuffle and integer point helpers against tables
 * of worked values. The inputs sit mostly on the edges where near-twin helpers part ways: halves,
 * borders, reversed bounds, NaN and fractions that get cut. Helpers that need chance take a
 * callable as their source, so the tests pass fixed draws and can expect exact results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/ArrayOperation.h"
#include "foundation/InRectRange.h"
#include "foundation/IntPoint.h"
#include "foundation/MathFast.h"
#include "foundation/MathGeometric.h"
#include "foundation/PointVector.h"

namespace morvi::foundation {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Halves go away from zero, so -2.5 gives -3. NaN gives 0, and a value beyond 32 bits wraps:
// 4294967303 less 2^32 leaves 7.
TEST(MathFastTest, RoundingTable) {
    const struct {
        double in;
        std::int32_t out;
    } rounds[] = {{2.5, 3}, {-2.5, -3}, {-2.4, -2}, {0, 0}, {0.49, 0}, {-0.49, 0}, {kNaN, 0}, {4294967296.0 + 7, 7}};
    for (const auto& c : rounds) EXPECT_EQ(MathFast::_round(c.in), c.out) << c.in;

    const struct {
        double in, out;
    } twoDigits[] = {{0.125, 0.13}, {-0.125, -0.13}, {1.234, 1.23}, {0, 0}};
    for (const auto& c : twoDigits) EXPECT_DOUBLE_EQ(MathFast::_twoDigitRound(c.in), c.out) << c.in;
}

// The two checks differ in whether they cut to integers first. 499.9 is cut to 499 and lies within
// 0..499 for _isRange, but is too large for _isRangeNumber. By the same cut NaN counts as 0 for
// _isRange, while a comparison of reals with NaN fails. Reversed bounds such as 6..4 are not
// swapped, so 5 is outside for both.
TEST(MathFastTest, RangesAreInclusiveAndIntegerRangesCutFirst) {
    const struct {
        double found, from, to;
        bool isRange, isRangeNumber;
    } cases[] = {
        {0, 0, 0, true, true},          {499.9, 0, 499, true, false},  {5, 6, 4, false, false},
        {0.2, 0, 0.2, true, true},      {-0.5, 0, 3, true, false},     {3, 3, 3, true, true},
        {kNaN, 0, 3, true, false},      {1, kNaN, 3, true, false},    {1000, 1000, 1200, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathFast::_isRange(c.found, c.from, c.to), c.isRange) << c.found << " " << c.from << " " << c.to;
        EXPECT_EQ(MathFast::_isRangeNumber(c.found, c.from, c.to), c.isRangeNumber)
            << c.found << " " << c.from << " " << c.to;
    }
}

TEST(MathFastTest, DistancesAndT) {
    EXPECT_DOUBLE_EQ(MathFast::_getT(100, 400, 250), 0.5);
    // The result is not clamped to 0..1: (500 - 100) / (400 - 100) is 4/3, and a value before the
    // start gives a negative share.
    EXPECT_DOUBLE_EQ(MathFast::_getT(100, 400, 500), 4.0 / 3);
    EXPECT_DOUBLE_EQ(MathFast::_getT(100, 400, 0), -1.0 / 3);
    // Equal ends divide by zero, which gives infinity for doubles and no exception.
    EXPECT_TRUE(std::isinf(MathGeometric::_getT(5, 5, 6)));
    EXPECT_DOUBLE_EQ(MathFast::_calculateNumberDistanceSquared(1, 2, 4, 6), 25);
    EXPECT_DOUBLE_EQ(MathFast::_abs(-3.5), 3.5);
}

TEST(MathFastTest, RandomRangeTakesBoundsInEitherOrder) {
    for (const double r : {0.0, 0.25, 0.999}) {
        const auto random = [r] { return r; };
        // Both orders measure from the lower bound: a draw of 0.25 gives 3 for (2, 6) and for (6,
        // 2).
        EXPECT_DOUBLE_EQ(MathFast::_randomRange(2, 6, random), 2 + 4 * r);
        EXPECT_DOUBLE_EQ(MathFast::_randomRange(6, 2, random), 2 + 4 * r);
    }
}

// Angle 0 points up, towards negative y, and grows clockwise on a screen whose y runs down: right
// is pi/2, down is pi. The way back yields a unit vector, so it is compared with the offset
// divided by its length; (3, -3) returns as about (0.707, -0.707).
TEST(MathGeometricTest, AnglesAndVectorsAreInverse) {
    const struct {
        double gx, gy, angle;
    } cases[] = {{0, -5, 0}, {5, 0, kPi / 2}, {0, 5, kPi}, {-5, 0, 3 * kPi / 2}, {3, -3, kPi / 4}};
    for (const auto& c : cases) {
        const double a = MathGeometric::_getAngleValues(0, 0, c.gx, c.gy);
        EXPECT_NEAR(a, c.angle, 1e-12) << c.gx << "," << c.gy;
        const MathGeometric::Point v = MathGeometric::_getVectorByAngle(a);
        const double len = std::hypot(c.gx, c.gy);
        EXPECT_NEAR(v.x, c.gx / len, 1e-12);
        EXPECT_NEAR(v.y, c.gy / len, 1e-12);
    }
    // Two equal points have no direction, yet the result is a fixed pi and not NaN.
    EXPECT_EQ(MathGeometric::_getAngleValues(10, 10, 10, 10), kPi);  // exactly
    const MathGeometric::Point up = MathGeometric::_getVectorByAngle(0);
    EXPECT_EQ(up.x, 0);
    EXPECT_EQ(up.y, -1);
}

TEST(MathGeometricTest, TurnsTolerancesAndNormals) {
    // The plain difference, 0.2 - 2 pi, is brought to the short way round, 0.2. Swapping the
    // arguments flips the sign.
    EXPECT_NEAR(MathGeometric::_angleDiferent(0.1, 2 * kPi - 0.1), 0.2, 1e-12);
    EXPECT_NEAR(MathGeometric::_angleDiferent(2 * kPi - 0.1, 0.1), -0.2, 1e-12);
    // The limit itself is still within tolerance; 0.75, 0.5 and 0.25 are exact in binary, so no
    // rounding blurs this case.
    EXPECT_TRUE(MathGeometric::_inTolerance(0.75, 0.5, 0.25));
    EXPECT_FALSE(MathGeometric::_inTolerance(0.76, 0.5, 0.25));
    const MathGeometric::Point n = MathGeometric::_getRightNormal({1, 0});
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 1);
    EXPECT_DOUBLE_EQ(MathGeometric::_distanceByValues(1, 1, 4, 5), 5);
}

// The rectangle spans x 10..40 and y 20..60. The fast test counts its borders as inside, the
// strict one does not and also cuts the point to whole numbers before comparing.
TEST(MathGeometricTest, RectangleTestsDifferOnBorders) {
    const platform::Rect r{10, 20, 30, 40};
    const struct {
        double px, py;
        bool fast, strict;
    } cases[] = {
        {25, 30, true, true},   {10, 30, true, false}, {40, 30, true, false}, {25, 20, true, false},
        {25, 60, true, false},  {40, 60, true, false}, {9, 30, false, false}, {25, 61, false, false},
        {39.9, 59.9, true, true},  // cut to 39, 59: inside
        {10.9, 30, true, false},   // cut to 10: on the left border
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathGeometric::_inRectangleFastValues(c.px, c.py, r), c.fast) << c.px << "," << c.py;
        EXPECT_EQ(InRectRange::_inRectangeByRectangle(c.px, c.py, r), c.strict) << c.px << "," << c.py;
    }
    // The same area written from its opposite corner with negative sizes. The fast test finds
    // nothing in it, while the strict one accepts both forms and still leaves out the border.
    const platform::Rect flipped{40, 60, -30, -40};
    EXPECT_FALSE(MathGeometric::_inRectangleFastValues(25, 30, flipped));
    EXPECT_TRUE(InRectRange::_inRectangeByRectangle(25, 30, flipped));
    EXPECT_FALSE(InRectRange::_inRectangeByRectangle(40, 30, flipped));
}

TEST(PointVectorTest, DistanceCutsToWholePixels) {
    EXPECT_DOUBLE_EQ(PointVector::_getDistanceByValues(0, 0, 3.9, 4.9), 5);
    // Cutting only the differences, 3.4 and 4.4, would give 3 and 4 and a distance of 5. The
    // expected 18 is 9 + 9: here 4.9 is cut to 4 first, and 4 - 0.5 = 3.5 is cut again to 3.
    EXPECT_DOUBLE_EQ(PointVector::_getDistanceByValues(0.5, 0.5, 3.9, 4.9), std::sqrt(18.0));  // 3.4, 4 - 0.5
    EXPECT_DOUBLE_EQ(PointVector::_getDistanceByValues(0, 0, -3.9, -4.9), 5);
}

TEST(ArrayOperationTest, ShuffleDrawsOverTheWholeList) {
    std::vector<int> empty;
    std::vector<int> one{7};
    int draws = 0;
    // The comma expression counts the call and then returns 0.5.
    const auto counting = [&draws] { return ++draws, 0.5; };
    ArrayOperation::_shuffleInSame(empty, counting);
    ArrayOperation::_shuffleInSame(one, counting);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(draws, 0);

    // Two elements: a draw below one half swaps them, one at or above it keeps them.
    const struct {
        double r;
        std::vector<int> out;
    } two[] = {{0.0, {2, 1}}, {0.49, {2, 1}}, {0.5, {1, 2}}, {0.99, {1, 2}}};
    for (const auto& c : two) {
        std::vector<int> v{1, 2};
        ArrayOperation::_shuffleInSame(v, [&] { return c.r; });
        EXPECT_EQ(v, c.out) << c.r;
    }

    // i = 3, 2, 1 with j = 0, 3, 2: indices 2 and 1 draw above themselves,
    // which a 0..i shuffle never would.
    std::vector<double> draw{0.1, 0.9, 0.6};
    // Each draw is multiplied by the full length 4 and cut: 0.1 gives 0, 0.9 gives 3, 0.6 gives 2.
    // The list goes from a b c d to d b c a, then d b a c, then d a b c.
    std::size_t next = 0;
    std::vector<std::string> v{"a", "b", "c", "d"};
    ArrayOperation::_shuffleInSame(v, [&] { return draw[next++]; });
    EXPECT_EQ(v, (std::vector<std::string>{"d", "a", "b", "c"}));

    std::vector<int> w{1, 2, 3};
    ArrayOperation::_shuffleInSame(w, [] { return 1.0; });  // a stray source stays inside the list
    // A draw of 1.0 gives index 3, which is held to the last index 2: the first swap leaves 3 in
    // place, the second exchanges 2 and 3.
    EXPECT_EQ(w, (std::vector<int>{1, 3, 2}));
}

TEST(IntPointTest, CutsRealsTowardZero) {
    IntPoint p(3.9, -2.7);
    EXPECT_EQ(p._x, 3);
    EXPECT_EQ(p._y, -2);
    EXPECT_EQ(p.toString(), "x:3;y:-2");
    EXPECT_EQ(p._multiplication(1.5).toString(), "x:4;y:-3");
    // The point itself has changed: _multiplication works in place, on the coordinates already
    // cut, so 3 * 1.5 = 4.5 becomes 4.
    EXPECT_TRUE(p._equals(IntPoint(4, -3)));
    EXPECT_EQ(IntPoint()._x, 0);
}

}  // namespace
}  // namespace morvi::foundation
