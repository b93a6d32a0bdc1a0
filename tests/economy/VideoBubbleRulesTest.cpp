/*
 * Checks on which levels the video bubble is offered, using a stubbed boss test in place of real
 * level data, and how a draw from 0 to 1 picks one of the empty cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/VideoBubbleRules.h"

namespace morvi::economy {
namespace {

TEST(VideoBubbleRules, OfferedFromItsFirstLevelOnExceptOneLevelAndTheBossLevels) {
    const VideoBubbleRules rules([](const std::string& id) {
        return id == "classic/world_1/level_27" || id == "classic/world_2/level_44";
    });
    // World 0 has no offer; world 1 begins at level 3, world 2 at level 1. Ids without a level,
    // with trailing letters or outside classic are refused.
    const struct {
        const char* id;
        bool offered;
    } cases[] = {{"classic/world_0/level_29", false}, {"classic/world_1/level_2", false},
                 {"classic/world_1/level_3", true},   {"classic/world_1/level_26", true},
                 {"classic/world_1/level_27", false},  // a boss
                 {"classic/world_2/level_0", false},   {"classic/world_2/level_1", true},
                 {"classic/world_2/level_44", false},  {"classic/world_5/level_0", true},
                 {"classic/world_1", false},           {"classic/world_1/level_3x", false},
                 {"arena/world_3/level_5", false},     {"", false}};
    for (const auto& c : cases) EXPECT_EQ(rules._isOfferedOn(c.id), c.offered) << c.id;
}

TEST(VideoBubbleRules, TheCellIsDrawnEvenlyFromTheEmptyOnes) {
    // With three cells a draw of 0.34 falls at 1.02, the second cell. A draw of exactly 1 would
    // point past the end and is held to the last.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cells = {{0, 0}, {3, 1}, {5, 5}};
    EXPECT_EQ(VideoBubbleRules::_pickCell(cells, 0), cells[0]);
    EXPECT_EQ(VideoBubbleRules::_pickCell(cells, 0.34), cells[1]);
    EXPECT_EQ(VideoBubbleRules::_pickCell(cells, 0.999), cells[2]);
    EXPECT_EQ(VideoBubbleRules::_pickCell(cells, 1), cells[2]);
    EXPECT_FALSE(VideoBubbleRules::_pickCell({}, 0.5));
}

}  // namespace
}  // namespace morvi::economy
