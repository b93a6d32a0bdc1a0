/*
 * Checks the dynamic Value type and the conversion from double to a 32-bit integer. Both use
 * tables of inputs and expected results for the edge cases, and the container test changes a copy
 * and then reads the source to show that they share nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/data/IntCast.h"
#include "platform/data/Value.h"

using morvi::platform::IntCast;
using morvi::platform::Value;

TEST(Value, TruthinessFollowsTheGame) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Value v;
        bool truthy;
    };
    // NaN and the empty string are false, but the text "0" and empty containers are true, unlike
    // in some script languages.
    const Case cases[] = {{Value(), false},        {Value(false), false}, {Value(0), false},
                          {Value(nan), false},     {Value(""), false},    {Value(true), true},
                          {Value(-1), true},       {Value("0"), true},    {Value::list(), true},
                          {Value::map(), true},    {Value(0.5), true}};
    for (const auto& c : cases) EXPECT_EQ(c.v.truthy(), c.truthy);
}

TEST(Value, MapsAndListsCopyDeeplyAndMissingItemsReadAsNull) {
    Value profile = Value::map();
    profile["coins"] = 250;
    // Indexing a missing key on a non-const map creates a null entry, and push turns it into a
    // list.
    profile["levels"].push(Value("classic/world_0/level_0"));
    Value copy = profile;
    copy["coins"] = 0;
    copy["levels"].push(Value("x"));
    EXPECT_EQ(profile["coins"].asInt(), 250);
    EXPECT_EQ(profile["levels"].size(), 1u);
    // Reading through a const reference selects the lookup that inserts nothing, so "missing" is
    // still absent afterwards.
    const Value& cp = profile;
    EXPECT_TRUE(cp["missing"].isNull());
    EXPECT_TRUE(cp["levels"][7].isNull());
    EXPECT_FALSE(cp.has("missing"));
    // A number is not turned into text; the fallback comes back instead.
    EXPECT_EQ(cp["coins"].asText("none"), "none");
    EXPECT_TRUE(profile.erase("coins"));
    EXPECT_FALSE(profile.erase("coins"));
}

TEST(IntCast, CutsTowardZeroAndWrapsLikeTheRuntime) {
    struct Case {
        double in;
        std::int32_t out;
    };
    // Out-of-range values wrap by 2^32: 2147483648 - 4294967296 gives -2147483648, and -2147483649
    // + 4294967296 gives 2147483647. A plain cast of such doubles is undefined in C++.
    const Case cases[] = {{10.7, 10},          {-10.7, -10},      {3.9, 3},
                          {2147483647.0, 2147483647}, {2147483648.0, -2147483647 - 1},
                          {4294967296.0 + 5, 5}, {-2147483649.0, 2147483647},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases) EXPECT_EQ(IntCast::toInt32(c.in), c.out) << c.in;
}
