/*
 * Checks how AlphaNumericSort::compare orders texts in which digit runs and text runs alternate,
 * as level paths do. A table of pairs fixes the expected sign, a cross product of near-identical
 * texts shows that only equal texts give zero, and a std::sort of level paths uses the comparison
 * as a caller would. Digit runs are ranked by length first and digit by digit after that, so "10"
 * beats "9" while "007" also beats "7".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/AlphaNumericSort.h"

using morvi::foundation::AlphaNumericSort;

namespace {
// Reduces a result to -1, 0 or 1, so the table depends on the direction of compare and not on its
// magnitude.
int sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

TEST(AlphaNumericSort, OrdersTextsWithNumbersNaturally) {
    const struct {
        const char* a;
        const char* b;
        int expected;  // sign
    } cases[] = {
        {"level_2", "level_10", -1},
        {"level_9", "level_10", -1},
        {"classic/world_0/level_2", "classic/world_0/level_2b", -1},
        {"classic/world_1/level_0", "classic/world_0/level_29", 1},
        {"a1", "a1b", -1},
        {"x01", "x1", 1},   // the longer digit run is the larger, leading zeros included
        {"007", "7", 1},
        {"0", "00", -1},
        {"09", "10", -1},   // equal lengths: digit by digit
        {"19", "20", -1},
        {"abc", "abd", -1},
        {"B", "a", -1},     // upper case has the smaller codes
        {"1abc", "abc", -1}, // a digit run sorts before a letter run
        {"a10b2", "a10b10", -1},
        {"a10b2", "a9b10", 1},
        {"ab", "abc", -1},  // a shorter text run is smaller
        {"", "a", -1},
        {"", "", 0},
        {"level_10", "level_10", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(sign(AlphaNumericSort::compare(c.a, c.b)), c.expected);
        // Swapping the arguments must flip the sign, which a sort relies on; a pair expecting 0
        // must give 0 both ways.
        EXPECT_EQ(sign(AlphaNumericSort::compare(c.b, c.a)), -c.expected);
    }
}

TEST(AlphaNumericSort, DistinctTextsNeverCompareEqualAndSortingIsConsistent) {
    const std::vector<std::string> texts = {"", "0", "00", "000", "1", "01", "001", "10", "a", "a0", "a00", "a01",
                                            "a1", "a1b", "a1b0", "ab", "b", "B", "_", "1_", "01_", "level_2",
                                            "level_02", "level_10", "level_2b"};
    // Runs all 625 ordered pairs, including each text with itself. Texts such as "1", "01" and
    // "001" have the same numeric value and must still differ, or a sort could leave them in
    // arbitrary order.
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            EXPECT_EQ(AlphaNumericSort::compare(a, b) == 0, a == b) << '"' << a << "\" vs \"" << b << '"';

    std::vector<std::string> levels = {"classic/world_0/level_10", "classic/world_0/level_2",
                                       "classic/world_0/level_1",  "classic/world_1/level_0",
                                       "classic/world_0/level_29", "classic/world_0/level_0"};
    // Plain character order would put level_10 before level_2; here the world number decides
    // first, then the level number.
    std::sort(levels.begin(), levels.end(),
              [](const std::string& a, const std::string& b) { return AlphaNumericSort::compare(a, b) < 0; });
    EXPECT_EQ(levels, (std::vector<std::string>{"classic/world_0/level_0", "classic/world_0/level_1",
                                                "classic/world_0/level_2", "classic/world_0/level_10",
                                                "classic/world_0/level_29", "classic/world_1/level_0"}));
}
