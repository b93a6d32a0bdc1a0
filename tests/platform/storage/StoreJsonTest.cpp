/*
 * Checks StoreJson's writer and reader against each other and against fixed cases. Random values,
 * and values JSON cannot express, go through write and then parse, and the result is compared as a
 * Value; literal texts go to parse alone. The limits on depth, value count and bytes are taken
 * from StoreJson's own constants, so the tests follow when a limit changes. Two helpers build
 * inputs: one a chain of lists of a given depth, the other a random tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/storage/StoreJson.h"

using morvi::platform::StoreJson;
using morvi::platform::Value;

namespace {

// Wraps from the inside out in a loop, so building takes no recursion. Depth counts lists: 1 gives
// [], 3 gives [[[]]], and 0 gives the same as 1 because the innermost list exists before the loop
// starts.
Value nested(std::size_t depth) {
    Value v = Value::list();
    for (std::size_t i = 1; i < depth; ++i) {
        Value outer = Value::list();
        outer.push(std::move(v));
        v = std::move(outer);
    }
    return v;
}

// Random plain data of valid UTF-8 texts, quotes, escapes and control characters included.
Value randomValue(std::mt19937& rng, int depth) {
    // Kinds 5 and 6 are the containers. Past depth 4 the draw stops at kind 4, which ends the
    // recursion: with the root at depth 0, nothing lies deeper than 5.
    std::uniform_int_distribution<int> kind(0, depth > 4 ? 4 : 6);
    static const char* const kPieces[] = {"a", "\"", "\\", "\n", "\x01", "\x1f", "/", "\xC3\xA9", "\xE2\x82\xAC",
                                          "\xF0\x9F\x98\x80", ",", "\x7f", " ", "{"};
    const auto text = [&] {
        std::string s;
        const int n = std::uniform_int_distribution<int>(0, 6)(rng);
        // The bound 13 is the last index of the 14 entries in kPieces and must move with the
        // table. Each entry is a whole character, so any joining of them stays valid UTF-8.
        for (int i = 0; i < n; ++i) s += kPieces[std::uniform_int_distribution<int>(0, 13)(rng)];
        return s;
    };
    switch (kind(rng)) {
        case 0: return Value();
        case 1: return Value(std::uniform_int_distribution<int>(0, 1)(rng) == 1);
        // Within 2^53 either way a double holds each integer exactly, so no digits can be lost on
        // the way back.
        case 2: return Value(std::uniform_int_distribution<long long>(-(1LL << 53), 1LL << 53)(rng));
        case 3: {
            const double d = std::uniform_real_distribution<double>(-1, 1)(rng);
            // Scaling by a power of two spreads the values from subnormals up to large magnitudes.
            // The exponent ends at 1020, so the result stays finite and must come back exactly.
            return Value(std::ldexp(d, std::uniform_int_distribution<int>(-1070, 1020)(rng)));
        }
        case 4: return Value(text());
        case 5: {
            Value l = Value::list();
            const int n = std::uniform_int_distribution<int>(0, 4)(rng);
            for (int i = 0; i < n; ++i) l.push(randomValue(rng, depth + 1));
            return l;
        }
        default: {
            Value m = Value::map();
            const int n = std::uniform_int_distribution<int>(0, 4)(rng);
            // text() may give an empty key or the same key twice. A repeat overwrites the earlier
            // value, so the map can end up with fewer than n entries.
            for (int i = 0; i < n; ++i) m[text()] = randomValue(rng, depth + 1);
            return m;
        }
    }
}

}  // namespace

TEST(StoreJson, WhatIsWrittenReadsBackEqual) {
    // The fixed seed makes a failure come back with the same value on the next run of the same
    // build.
    std::mt19937 rng(7);
    for (int i = 0; i < 500; ++i) {
        const Value v = randomValue(rng, 0);
        const auto text = StoreJson::write(v);
        ASSERT_TRUE(text.has_value());
        const auto back = StoreJson::parse(*text);
        ASSERT_TRUE(back.has_value()) << *text;
        EXPECT_EQ(*back, v) << *text;
    }
}

TEST(StoreJson, ValuesJsonCannotHoldAreWrittenAsTheirNearestForm) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value in;
        Value readBack;
    };
    // Infinities and NaN come back as null. Each byte of a broken sequence becomes one U+FFFD, so
    // C0 AF gives two of them and ED A0 80 gives three.
    const Case cases[] = {
        {Value(inf), Value()},
        {Value(-inf), Value()},
        {Value(std::numeric_limits<double>::quiet_NaN()), Value()},
        {Value(-0.0), Value(-0.0)},
        {Value("a\xFF"
               "b"),
         Value("a\xEF\xBF\xBD"
               "b")},
        {Value("\xC0\xAF"), Value("\xEF\xBF\xBD\xEF\xBF\xBD")},  // overlong '/'
        {Value("\xED\xA0\x80"), Value("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")},  // a lone surrogate
        {Value("\xE2\x82"), Value("\xEF\xBF\xBD\xEF\xBF\xBD")},  // cut short
    };
    for (const auto& c : cases) {
        const auto text = StoreJson::write(c.in);
        ASSERT_TRUE(text.has_value());
        const auto back = StoreJson::parse(*text);
        ASSERT_TRUE(back.has_value()) << *text;
        EXPECT_EQ(*back, c.readBack) << *text;
        // Negative and positive zero compare equal as doubles, so the sign is checked on its own.
        // The one number in the table is -0.0; a positive number added there would fail here.
        if (c.readBack.isNumber()) {
            EXPECT_TRUE(std::signbit(back->asNumber()));
        }
    }
    Value keyed = Value::map();
    keyed["\xFF"] = 1;
    // Keys get the same replacement as text values.
    EXPECT_EQ(StoreJson::parse(*StoreJson::write(keyed))->entries().begin()->first, "\xEF\xBF\xBD");
}

TEST(StoreJson, ParseAcceptsJsonAndNothingElse) {
    struct Case {
        std::string in;
        bool ok;
    };
    // The row with an explicit length of 8 holds the seven characters of {"a":1} and a trailing
    // NUL, which a plain literal would drop.
    const Case cases[] = {
        {"{}", true},
        {" {\"a\":[1,2.5,-3e2,true,false,null,\"x\"]} \n", true},
        {"[]", true},
        {"\"text\"", true},
        {"[1.7976931348623157e308,123456789012345678901234567890]", true},
        {"1e400", false},  // beyond a double
        {"\xEF\xBB\xBF{}", true},
        {"", false},
        {"   ", false},
        {"{", false},
        {"{\"a\":1", false},
        {"{\"a\":1}}", false},
        {"{} {}", false},
        {"{'a':1}", false},
        {"{\"a\":1,}", false},
        {"nul", false},
        {"NaN", false},
        {"[01]", false},
        {"\"\xFF\"", false},
        {"\"\xC0\xAF\"", false},
        {"\"\\ud800\"", false},
        {"\"a\tb\"", false},
        {std::string("{\"a\":1}\0", 8), false},
        {"// note\n{}", false},
    };
    for (const auto& c : cases) EXPECT_EQ(StoreJson::parse(c.in).has_value(), c.ok) << c.in;
}

TEST(StoreJson, ARepeatedKeyKeepsItsLastValue) {
    const auto v = StoreJson::parse(R"({"a":1,"b":{"c":2},"a":{"d":3}})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ((*v)["a"]["d"].asNumber(), 3);
    EXPECT_EQ((*v)["b"]["c"].asNumber(), 2);
}

TEST(StoreJson, ReaderAndWriterShareTheDepthLimit) {
    const std::size_t limit = StoreJson::kMaxDepth;
    const auto deepest = StoreJson::write(nested(limit));
    ASSERT_TRUE(deepest.has_value());
    EXPECT_TRUE(StoreJson::parse(*deepest).has_value());
    EXPECT_FALSE(StoreJson::write(nested(limit + 1)).has_value());
    // One more pair of brackets around the deepest accepted text makes limit + 1 levels.
    EXPECT_FALSE(StoreJson::parse("[" + *deepest + "]").has_value());

    // Far deeper input is refused without recursing through it.
    EXPECT_FALSE(StoreJson::parse(std::string(1'000'000, '[')).has_value());
    std::string objects;
    for (int i = 0; i < 200'000; ++i) objects += "{\"a\":";
    EXPECT_FALSE(StoreJson::parse(objects).has_value());

    // An object of members counts as the first level.
    Value member = nested(limit - 1);
    EXPECT_TRUE(StoreJson::writeObject({{"m", &member}}).has_value());
    member = nested(limit);
    EXPECT_FALSE(StoreJson::writeObject({{"m", &member}}).has_value());
}

TEST(StoreJson, TooManyValuesOrBytesAreRefused) {
    std::string many = "[";
    for (std::size_t i = 0; i < StoreJson::kMaxValues; ++i) many += i ? ",0" : "0";
    many += "]";
    EXPECT_FALSE(StoreJson::parse(many).has_value());
    // The text ends in ",0]", so cutting three characters and closing it again removes exactly one
    // zero. A flat list may therefore hold kMaxValues - 1 values but not kMaxValues.
    EXPECT_TRUE(StoreJson::parse(many.substr(0, many.size() - 3) + "]").has_value());

    Value big = Value::list();
    big.items().assign(StoreJson::kMaxValues, Value(0));
    EXPECT_FALSE(StoreJson::write(big).has_value());

    // The characters alone fill kMaxBytes, and the two quotes make the JSON text two bytes longer
    // than that.
    Value huge(std::string(StoreJson::kMaxBytes, 'x'));
    EXPECT_FALSE(StoreJson::write(huge).has_value());
    EXPECT_FALSE(StoreJson::parse("\"" + std::string(StoreJson::kMaxBytes, 'x') + "\"").has_value());
}

TEST(StoreJson, WriteObjectLeavesOutNullMembersAndKeepsTheOrderGiven) {
    const Value a(1), b("x");
    EXPECT_EQ(StoreJson::writeObject({{"z", &a}, {"gone", nullptr}, {"b", &b}}), std::optional<std::string>(R"({"z":1,"b":"x"})"));
    // With no members the result is still a value, the text {}, and not an empty optional.
    EXPECT_EQ(StoreJson::writeObject({}), std::optional<std::string>("{}"));
}
