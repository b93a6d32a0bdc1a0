/*
 * Checks how a screen description becomes stage size, zoom, text scale and grid origin. Most tests
 * fill an Input, pass it to _compute and compare the returned Result with figures worked out by
 * hand. The tests of _apply go one step further: they write a Result into the static Constants and
 * then read those fields, or the grid conversions built on them. Constants belongs to the whole
 * process, so a field whose old value matters to a test is written before the call.
 */
#include "foundation/ScreenMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Constants.h"

namespace morvi::foundation {
namespace {

using Input = ScreenMetrics::Input;

// Builds the input that most cases start from. The first banner draw of 0.5 leads to type 1, so
// the second draw can stay at its default.
Input fullScreen(std::int32_t width, std::int32_t height, bool adFree) {
    Input in;
    in.fullScreen = true;
    in.fullScreenWidth = width;
    in.fullScreenHeight = height;
    in.stageWidth = 1;  // the window size must not matter in full screen
    in.stageHeight = 1;
    in.adFree = adFree;
    in.bannerDraw1 = 0.5;  // smart banner when one is reserved
    return in;
}

class ScreenMetricsTest : public ::testing::Test {};

// In every row the zoom is the larger of 480 / height and 760 / width, taken over the area left
// after the banner strip. At 1280 x 720 that is 0.667 against 0.594, so the height decides; at
// 1024 x 768 it is 0.625 against 0.742, so the width decides.
TEST_F(ScreenMetricsTest, KnownScreens) {
    struct Case {
        std::string name;
        Input in;
        std::int32_t strip, width, height;
        double zoom, ratio, textScale;
        std::int32_t shiftX, shiftY;
        bool lowTextures;
    };
    // The two sizes differ on purpose: a result based on the full-screen size would show 1920 x
    // 1080 instead of 1280 x 720.
    Input windowed;
    windowed.stageWidth = 1280;
    windowed.stageHeight = 720;
    windowed.fullScreenWidth = 1920;
    windowed.fullScreenHeight = 1080;
    windowed.adFree = true;
    Input ios1024 = fullScreen(1024, 768, true);
    ios1024.iOS = true;
    Input ios960 = fullScreen(960, 640, true);
    ios960.iOS = true;
    // Confirmed memory does not lift the iOS rule: this row still expects low textures.
    ios960.memoryConfirmed = true;
    Input iosWithBanner = fullScreen(1024, 768, false);
    iosWithBanner.iOS = true;
    // 740 less the 20 taken by the display list leaves 720. Unlike the banner strip, these 20 are
    // missing from the real height too, which is also expected to be 720.
    Input displayListOffset = fullScreen(1280, 740, true);
    displayListOffset.stageHeightOffsetDisplayList = 20;

    // The expected origins fit the zoomed area. X is half its width less 208, cut to a whole
    // number: 1280 x 720 is 853.33 units wide, so 426.67 - 208 gives 218. Y is 7 plus half of the
    // height beyond 480, cut as well: 1024 x 768 is 570 units high, giving 7 + 45 = 52, and 960 x
    // 640 is 506.67 high, giving 7 + 13 = 20.
    const std::vector<Case> cases = {
        {"1280x720 no banner", fullScreen(1280, 720, true), 0, 1280, 720, 480.0 / 720, 1280.0 / 720, 2, 218, 7, false},
        {"1280x720 banner", fullScreen(1280, 720, false), 112, 1280, 608, 480.0 / 608, 1280.0 / 608, 2, 297, 7, false},
        {"windowed uses the stage size", windowed, 0, 1280, 720, 480.0 / 720, 1280.0 / 720, 2, 218, 7, false},
        {"1024x768", fullScreen(1024, 768, true), 0, 1024, 768, 0.7421875, 1024.0 / 768, 1.5, 172, 52, false},
        {"1024x768 iOS", ios1024, 0, 1024, 768, 0.7421875, 1024.0 / 768, 1.5, 172, 52, true},
        {"960x640 iOS with memory", ios960, 0, 960, 640, 760.0 / 960, 1.5, 1, 172, 20, true},
        // The banner changes the drawing area, so the iOS rule no longer applies.
        {"1024x768 iOS banner", iosWithBanner, 120, 1024, 648, 0.7421875, 1024.0 / 648, 1.5, 172, 7, false},
        {"display-list strip", displayListOffset, 0, 1280, 720, 480.0 / 720, 1280.0 / 720, 2, 218, 7, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ScreenMetrics::Result r = ScreenMetrics::_compute(k.in);
        EXPECT_EQ(r._STAGE_HEIGHT_OFFSET_STAGE3D, k.strip);
        EXPECT_EQ(r._STAGE_WIDTH_REAL, k.width);
        // The real height still contains the banner strip, for example 608 + 112 = 720, while
        // _STAGE_HEIGHT is only the part left for drawing.
        EXPECT_EQ(r._STAGE_HEIGHT_REAL, k.height + k.strip);
        EXPECT_EQ(r._STAGE_WIDTH, k.width);
        EXPECT_EQ(r._STAGE_HEIGHT, k.height);
        EXPECT_DOUBLE_EQ(r._CAMERA_ZOOM, k.zoom);
        EXPECT_DOUBLE_EQ(r._STAGE_RATIO, k.ratio);
        EXPECT_EQ(r._TEXT_SCALE, k.textScale);
        EXPECT_EQ(r._TEXT_NUMBER_SCALE, k.textScale);
        EXPECT_EQ(r._TILE_SIZE, 76);
        EXPECT_EQ(r._TILE_SPACE, 2);
        EXPECT_EQ(r._SHIFT_X, k.shiftX);
        EXPECT_EQ(r._SHIFT_Y, k.shiftY);
        EXPECT_EQ(r._TEXTURE_QUALITY_LOW, k.lowTextures);
        EXPECT_EQ(r._SHIFT_MOUSE_CURSOR_X, 0);
        EXPECT_EQ(r._SHIFT_MOUSE_CURSOR_Y, 0);
        EXPECT_FALSE(r._ALLOW_INTRO);
        EXPECT_EQ(r.layout.stageWidth, k.width);
        EXPECT_EQ(r.layout.stageHeight, k.height);
        // The layout scale is the inverse of the zoom: 480 / 720 becomes 1.5.
        EXPECT_DOUBLE_EQ(r.layout.scale, 1 / k.zoom);
    }
}

// The rows sit on both sides of each limit. Text scale steps at 500, 1000 and above 1200, so 1200
// still gives 1.5 and 1201 gives 2. Bitmap disposal ends and the advanced filter begins at 1000.
// Confirmed memory matters only from 500 to 999, where it turns low textures off; at 499 it
// changes nothing.
TEST_F(ScreenMetricsTest, QualityByDrawingWidth) {
    struct Case {
        std::int32_t width;
        bool memoryConfirmed;
        double textScale;
        bool dispose, advancedFilter, lowTextures;
    };
    for (const Case& k : std::vector<Case>{{0, true, 0.8, true, false, true},
                                           {499, true, 0.8, true, false, true},
                                           {500, false, 1, true, false, true},
                                           {500, true, 1, true, false, false},
                                           {999, false, 1, true, false, true},
                                           {999, true, 1, true, false, false},
                                           {1000, false, 1.5, false, true, false},
                                           {1200, false, 1.5, false, true, false},
                                           {1201, false, 2, false, true, false},
                                           {2560, false, 2, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << k.width << (k.memoryConfirmed ? " with memory" : ""));
        Input in = fullScreen(k.width, 400, true);
        in.memoryConfirmed = k.memoryConfirmed;
        in.iOS = true;  // no 1024 x 768 or 960 x 640 area here, so it must change nothing
        const ScreenMetrics::Result r = ScreenMetrics::_compute(in);
        EXPECT_EQ(r._TEXT_SCALE, k.textScale);
        EXPECT_EQ(r._TEXT_NUMBER_SCALE, k.textScale);
        EXPECT_EQ(r._DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU, k.dispose);
        EXPECT_EQ(r._USE_ADVANCED_FILTER_ON_TEXT, k.advancedFilter);
        EXPECT_EQ(r._TEXTURE_QUALITY_LOW, k.lowTextures);
    }
}

// The first draw decides between type 1 and the other two, and the second draw then picks 0 or 2.
// Both limits belong to the lower side: a first draw of exactly 0.8 still gives type 1, and a
// second draw of exactly 0.5 still gives type 2.
TEST_F(ScreenMetricsTest, BannerTypeByTheTwoDraws) {
    struct Case {
        double draw1, draw2;
        std::int32_t type;
    };
    for (const Case& k : std::vector<Case>{{0.9, 0.6, 0},
                                           {0.9, 0.3, 2},
                                           {0.9, 0.5, 2},
                                           {0.5, 0.9, 1},
                                           {0.8, 0.9, 1},
                                           {0.0, 0.0, 1}}) {
        SCOPED_TRACE(testing::Message() << k.draw1 << "/" << k.draw2);
        Input in = fullScreen(1280, 720, false);
        in.bannerDraw1 = k.draw1;
        in.bannerDraw2 = k.draw2;
        const ScreenMetrics::Result r = ScreenMetrics::_compute(in);
        // The type is optional, so the test must stop here when it is empty, before the next line
        // dereferences it.
        ASSERT_TRUE(r._BANNER_TYPE.has_value());
        EXPECT_EQ(*r._BANNER_TYPE, k.type);
        EXPECT_EQ(r._STAGE_HEIGHT_OFFSET_STAGE3D, 112);  // every type is 65 design pixels high
    }
}

// Either switch alone must remove the strip. An empty type, rather than some number, is what later
// tells _apply to leave the stored type as it is.
TEST_F(ScreenMetricsTest, NoStripWhenAdFreeOrSmallBannersAreOff) {
    Input adFree = fullScreen(1280, 720, true);
    adFree.bannerDraw1 = 0.9;
    Input bannersOff = fullScreen(1280, 720, false);
    bannersOff.allowSmallBanner = false;
    for (const Input& in : {adFree, bannersOff}) {
        const ScreenMetrics::Result r = ScreenMetrics::_compute(in);
        EXPECT_EQ(r._STAGE_HEIGHT_OFFSET_STAGE3D, 0);
        EXPECT_FALSE(r._BANNER_TYPE.has_value());
        EXPECT_EQ(r._STAGE_HEIGHT, 720);
    }
}

TEST_F(ScreenMetricsTest, ApplyWritesConstantsAndKeepsBannerTypeWithoutBanner) {
    // Both fields get values that _compute would not produce for this screen, so the checks below
    // can tell a kept field (the type) from an overwritten one (the intro flag).
    Constants::_BANNER_TYPE = 2;
    Constants::_ALLOW_INTRO = true;
    ScreenMetrics::_apply(ScreenMetrics::_compute(fullScreen(1280, 720, true)));
    EXPECT_EQ(Constants::_BANNER_TYPE, 2);
    EXPECT_FALSE(Constants::_ALLOW_INTRO);
    EXPECT_EQ(Constants::_STAGE_WIDTH, 1280);
    EXPECT_EQ(Constants::_STAGE_HEIGHT, 720);
    EXPECT_DOUBLE_EQ(Constants::_CAMERA_ZOOM, 480.0 / 720);
    EXPECT_EQ(Constants::_TEXT_NUMBER_SCALE, 2);
    EXPECT_EQ(Constants::_SHIFT_X, 218);
    // A cell's pixel position is its centre: origin 218 plus half a 76 tile, 38.
    EXPECT_EQ(Constants::_getPixelX(0), 256);

    // With a banner reserved, the type has a value and must now replace the 2 kept above.
    Input banner = fullScreen(1280, 720, false);
    banner.bannerDraw1 = 0.9;
    banner.bannerDraw2 = 0.6;
    ScreenMetrics::_apply(ScreenMetrics::_compute(banner));
    EXPECT_EQ(Constants::_BANNER_TYPE, 0);
    EXPECT_EQ(Constants::_STAGE_HEIGHT_OFFSET_STAGE3D, 112);
    EXPECT_EQ(Constants::_STAGE_HEIGHT_REAL, 720);
    EXPECT_EQ(Constants::_SHIFT_X, 297);
}

TEST_F(ScreenMetricsTest, WiderLevelKeepsTheSixColumnOrigin) {
    // The current level's width must not leak into the start-up origin.
    Constants::_X_GRID_LENGTH = 7;
    // An origin centred for seven columns would come out smaller than 218.
    ScreenMetrics::_apply(ScreenMetrics::_compute(fullScreen(1280, 720, true)));
    EXPECT_EQ(Constants::_SHIFT_X, 218);
    // The seventh column lies one pitch beyond the sixth.
    EXPECT_EQ(Constants::_getPixelX(6), 256 + 6 * 78);
    // Going to pixels and back must return the same column: 256 + 6 * 78 = 724 maps to 6 again.
    EXPECT_EQ(Constants::_getGridX(Constants::_getPixelX(6)), 6);
    EXPECT_TRUE(Constants::_inGridArea(6, 0));
}

TEST_F(ScreenMetricsTest, WideScreensStartTheGridSevenPixelsDownAtEveryHeight) {
    // Height times 480 / height often lands a hair below 480; only cutting the
    // halved difference before subtracting keeps the origin at 7.
    for (std::int32_t height = 100; height <= 2000; ++height) {
        // At twice the height, the width never decides the zoom (760 / 2h is below 480 / h), so
        // the visible height should be 480 and nothing is added to the 7.
        const ScreenMetrics::Result r = ScreenMetrics::_compute(fullScreen(2 * height, height, true));
        ASSERT_EQ(r._SHIFT_Y, 7) << height;
    }
}

// One empty or negative side is enough to trigger the fallback. It covers zoom, ratio and layout
// scale together, so no infinity or NaN reaches code that multiplies by them.
TEST_F(ScreenMetricsTest, EmptyDrawingAreaGetsZoomOneInsteadOfDividingByZero) {
    for (const Input& in : {fullScreen(0, 0, true), fullScreen(1280, 0, true), fullScreen(0, 720, true),
                            fullScreen(-5, 720, false)}) {
        const ScreenMetrics::Result r = ScreenMetrics::_compute(in);
        EXPECT_EQ(r._CAMERA_ZOOM, 1);
        EXPECT_EQ(r._STAGE_RATIO, Constants::_DEFAULT_STAGE_RATIO);
        EXPECT_EQ(r.layout.scale, 1);
        EXPECT_TRUE(std::isfinite(r._STAGE_RATIO));
    }
}

// Before start-up (and for a zoom that went wrong) a screen reads 1, never 0.
TEST_F(ScreenMetricsTest, CameraZoomIsOneUntilStartUpSetsAPositiveOne) {
    for (const auto& [stored, read] : {std::pair{0.0, 1.0}, {-0.5, 1.0}, {0.625, 0.625}, {1.5, 1.5}}) {
        // Written straight into Constants, since _compute itself falls back to 1 for an empty
        // area.
        Constants::_CAMERA_ZOOM = stored;
        EXPECT_EQ(ScreenMetrics::_cameraZoom(), read) << stored;
    }
}

}  // namespace
}  // namespace morvi::foundation
