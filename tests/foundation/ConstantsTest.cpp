/*
 * Checks the static settings in Constants and the grid arithmetic built on them: cell to pixel
 * centre, pixel to cell, the bounds test and the direction code between two cells. The geometry
 * lives in static fields which tests overwrite and don't restore, so a test that depends on it
 * sets its own values first. The check of the defaults stands at the top, because it has to see
 * the fields before another test in the same process writes to them.
 */
#include "foundation/Constants.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/SettingsVO.h"

namespace morvi::foundation {
namespace {

using engine::SettingsVO;

class ConstantsTest : public ::testing::Test {
protected:
    // The geometry start-up writes on a 1280 x 720 screen without banner.
    static void setUpGrid() {
        // Tile and gap give a pitch of 78 pixels per cell, and half a tile, 38, leads from a
        // cell's edge to its centre. The expected values below follow from these numbers.
        Constants::_TILE_SIZE = 76;
        Constants::_TILE_SPACE = 2;
        Constants::_SHIFT_X = 218;
        Constants::_SHIFT_Y = 7;
        Constants::_X_GRID_LENGTH = 6;
        Constants::_Y_GRID_LENGTH = 6;
    }
};

TEST_F(ConstantsTest, DefaultsBeforeStartUp) {
    EXPECT_EQ(Constants::_X_GRID_LENGTH, 6);
    EXPECT_EQ(Constants::_TILE_SIZE, 0);
    EXPECT_EQ(Constants::_FISH_SHOT_SPEED, 12);
    EXPECT_EQ(Constants::_FRAME_RATE, 40u);
    EXPECT_EQ(Constants::_VERSION, "version_1.0");
    EXPECT_DOUBLE_EQ(Constants::_DEFAULT_STAGE_RATIO, 760.0 / 480.0);
    EXPECT_EQ(Constants::_CAMERA_ZOOM, 0);
}

TEST_F(ConstantsTest, VersionObsoleteIsFiveOClockOnFirstAprilTwentyFiftyLocalTime) {
    // The constant is in milliseconds; multiplying back and comparing shows that it is a whole
    // number of seconds.
    const auto seconds = static_cast<std::time_t>(Constants::_VERSION_OBSOLOTE / 1000);
    EXPECT_EQ(Constants::_VERSION_OBSOLOTE, static_cast<double>(seconds) * 1000);
    std::tm local{};
    ASSERT_NE(localtime_r(&seconds, &local), nullptr);
    // The fields of std::tm count years from 1900 and months from zero, so 150 and 3 mean April
    // 2050. The conversion uses the machine's own time zone, so the hour must be 17 wherever the
    // test runs.
    EXPECT_EQ(local.tm_year, 150);
    EXPECT_EQ(local.tm_mon, 3);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour, 17);
    EXPECT_EQ(local.tm_min, 0);
    EXPECT_EQ(local.tm_sec, 0);
}

TEST_F(ConstantsTest, AdvertIdsHaveTheNetworksForm) {
    const std::regex unit("ca-app-pub-[0-9]{16}/[0-9]{10}");
    // Holds pointers so that the strings aren't copied. regex_match needs the whole id to fit, so
    // stray characters before or after it fail as well.
    for (const std::string* id :
         {&Constants::_ADD_BANNER_QX, &Constants::_ADD_BANNER_SMART_QX, &Constants::_ADD_BANNER_STANDARD_QX,
          &Constants::_INTEREST_QX, &Constants::_ADD_BANNER_VK, &Constants::_ADD_BANNER_SMART_VK,
          &Constants::_ADD_BANNER_STANDARD_VK, &Constants::_INTEREST_VK}) {
        EXPECT_TRUE(std::regex_match(*id, unit)) << *id;
    }
    const std::regex app("app[0-9a-f]{18}");
    EXPECT_TRUE(std::regex_match(Constants::_ADD_RUVEL_APP_ID_QX, app));
    EXPECT_TRUE(std::regex_match(Constants::_ADD_RUVEL_APP_ID_VK, app));
    const std::regex zone("vz[0-9a-f]{18}");
    for (const std::string* id : {&Constants::_ADD_RUVEL_ZONE_QX_1, &Constants::_ADD_RUVEL_ZONE_QX_2,
                                  &Constants::_ADD_RUVEL_ZONE_VK_1, &Constants::_ADD_RUVEL_ZONE_VK_2}) {
        EXPECT_TRUE(std::regex_match(*id, zone)) << *id;
    }
}

TEST_F(ConstantsTest, ZeroPitchBeforeStartUpGivesCellZero) {
    // With size and gap both zero the pitch is zero and can't be divided by. Every position then
    // has to give cell 0, however far it lies from the origin.
    Constants::_TILE_SIZE = 0;
    Constants::_TILE_SPACE = 0;
    Constants::_SHIFT_X = 10;
    for (double x : {-500.0, 0.0, 10.0, 1e9}) {
        EXPECT_EQ(Constants::_getGridX(x), 0) << x;
        EXPECT_EQ(Constants::_getGridY(x), 0) << x;
    }
    // With no pitch and no tile, cell 3 lies on the origin itself: 10 + 3 * 0 + 0.
    EXPECT_EQ(Constants::_getPixelX(3), 10);
}

TEST_F(ConstantsTest, PixelCentresAndBackToCells) {
    setUpGrid();
    // 218 + 38 = 256 across and 7 + 38 = 45 down.
    EXPECT_EQ(Constants::_getPixelX(0), 256);
    EXPECT_EQ(Constants::_getPixelY(0), 45);
    EXPECT_EQ(Constants::_getPixelX(5), 218 + 5 * 78 + 38);
    // Goes far beyond the six cells of the grid, since the conversions don't clamp; deciding what
    // lies inside is left to _inGridArea.
    for (std::int32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(Constants::_getGridX(Constants::_getPixelX(c)), c) << c;
        EXPECT_EQ(Constants::_getGridY(Constants::_getPixelY(c)), c) << c;
    }
    // The last pixel of a cell's pitch still belongs to it; the next starts the next cell.
    EXPECT_EQ(Constants::_getGridX(218 + 77.99), 0);
    EXPECT_EQ(Constants::_getGridX(218 + 78), 1);
}

TEST_F(ConstantsTest, JustBeforeTheGridCountsAsCellZeroButFurtherOutIsRefused) {
    setUpGrid();
    struct Case {
        double before;  // pixels before the origin
        std::int32_t cell;
        bool inside;
    };
    // The quotient is cut towards zero, not rounded down: -77.9 / 78 becomes 0, while -78 / 78 is
    // -1 and -100 / 78 also becomes -1. Up to one pitch before the origin therefore counts as the
    // first cell.
    for (const Case& k : std::vector<Case>{{0.5, 0, true}, {77.9, 0, true}, {78, -1, false}, {100, -1, false}}) {
        const std::int32_t column = Constants::_getGridX(Constants::_SHIFT_X - k.before);
        const std::int32_t row = Constants::_getGridY(Constants::_SHIFT_Y - k.before);
        EXPECT_EQ(column, k.cell) << k.before;
        EXPECT_EQ(row, k.cell) << k.before;
        // The other coordinate is a fixed 2, well inside the grid, so only the one under test
        // decides.
        EXPECT_EQ(Constants::_inGridArea(column, 2), k.inside) << k.before;
        EXPECT_EQ(Constants::_inGridArea(2, row), k.inside) << k.before;
    }
}

TEST_F(ConstantsTest, InGridAreaFollowsTheCurrentLevelSize) {
    setUpGrid();
    // Width and height differ so that mixing them up would show: column 6 is inside with 7
    // columns, row 5 is outside with 5 rows.
    Constants::_X_GRID_LENGTH = 7;
    Constants::_Y_GRID_LENGTH = 5;
    struct Case {
        std::int32_t column, row;
        bool inside;
    };
    for (const Case& k : std::vector<Case>{{0, 0, true},
                                           {6, 4, true},
                                           {7, 0, false},
                                           {0, 5, false},
                                           {-1, 0, false},
                                           {0, -1, false},
                                           {std::numeric_limits<std::int32_t>::min(), 0, false}}) {
        EXPECT_EQ(Constants::_inGridArea(k.column, k.row), k.inside) << k.column << "," << k.row;
    }
}

// Codes run from 0 to 7 around the reference cell, starting at the row with the smaller index and
// turning through larger columns first; the same cell gives -1. Distance plays no part, so (2, -1)
// gives 1 just as (1, -1) does.
TEST(ConstantsGetMove, DirectionCodeBySignsOnly) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t dx, dy, code;
    };
    const SettingsVO by{3, 3};
    for (const Case& k : std::vector<Case>{{0, 0, -1},
                                           {0, -1, 0},
                                           {1, -1, 1},
                                           {1, 0, 2},
                                           {1, 1, 3},
                                           {0, 1, 4},
                                           {-1, 1, 5},
                                           {-1, 0, 6},
                                           {-1, -1, 7},
                                           {2, -1, 1},
                                           {0, 3, 4},
                                           {-3, -2, 7}}) {
        // The offset is added to the second argument's cell, so the code tells where the first
        // cell lies as seen from the second.
        const SettingsVO on{by._xGrid + k.dx, by._yGrid + k.dy};
        EXPECT_EQ(Constants::_getMove(on, by), k.code) << k.dx << "," << k.dy;
    }
    // Cells as far apart as the type allows must not overflow the difference.
    EXPECT_EQ(Constants::_getMove(SettingsVO{kMax, kMin}, SettingsVO{kMin, kMax}), 1);
}

}  // namespace
}  // namespace morvi::foundation
