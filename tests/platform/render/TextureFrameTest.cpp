/*
 * Runs two tables of sizes and trims through TextureFrame::compute and compares the numbers. The
 * first table covers the frame itself: untrimmed size, pivots, whole-pixel offsets and original
 * size. The second takes the same kind of frame and moves its pivot to a registration point given
 * as fractions of the picture.
 */
#include <gtest/gtest.h>

#include "platform/render/TextureFrame.h"

using morvi::platform::TextureFrame;
using morvi::platform::TextureTrim;

TEST(TextureFrame, TrimPivotsAndSizes) {
    struct Case {
        const char* what;
        int w, h;
        TextureTrim trim;
        double scale;
        int untrimmedW, untrimmedH;
        double pivotX, pivotY;
        int offsetX, offsetY;
        int originalW, originalH;
    };
    // The pivot is the untrimmed centre minus the centre of the kept part: for x, 80 / 2 - (10 +
    // 50 / 2) = 5. Scale multiplies the original size alone, so pivots and offsets are equal at 1
    // and 2. In the last row the height of -1 falls back to the picture's own 40 with pivot 0,
    // while x still counts its -1: 40 + 1 - 25 = 16.
    const Case cases[] = {
        {"untrimmed", 50, 40, {}, 1, 50, 40, 0, 0, 0, 0, 50, 40},
        {"untrimmed, half size", 50, 40, {}, 2, 50, 40, 0, 0, 0, 0, 100, 80},
        {"trimmed all round", 50, 40, {10, 4, 80, 60}, 1, 80, 60, 5, 6, 5, 6, 80, 60},
        {"trimmed all round, half size", 50, 40, {10, 4, 80, 60}, 2, 80, 60, 5, 6, 5, 6, 160, 120},
        {"cut at the left only", 70, 60, {10, 0, 80, 60}, 1, 80, 60, -5, 0, -5, 0, 80, 60},
        {"cut at the right only", 70, 60, {0, 0, 80, 60}, 1, 80, 60, 5, 0, 5, 0, 80, 60},
        {"cut at the top only", 80, 50, {0, 10, 80, 60}, 1, 80, 60, 0, -5, 0, -5, 80, 60},
        {"cut at the bottom only", 80, 50, {0, 0, 80, 60}, 1, 80, 60, 0, 5, 0, 5, 80, 60},
        {"odd width: the half stays, the offset is cut", 51, 40, {10, 4, 80, 60}, 1, 80, 60, 4.5, 6, 4, 6, 80, 60},
        {"odd untrimmed width, negative pivot cut toward zero", 50, 40, {30, 4, 81, 60}, 1, 81, 60, -14.5, 6, -14, 6,
         81, 60},
        {"odd size at half size", 51, 41, {0, 0, 51, 41}, 2, 51, 41, 0, 0, 0, 0, 102, 82},
        {"one side of a pair absent runs with -1", 50, 40, {-1, -1, 80, -1}, 1, 80, 40, 16, 0, 16, 0, 80, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextureFrame f = TextureFrame::compute(c.w, c.h, c.trim, c.scale);
        EXPECT_EQ(f.untrimmedWidth, c.untrimmedW);
        EXPECT_EQ(f.untrimmedHeight, c.untrimmedH);
        EXPECT_DOUBLE_EQ(f.pivotX, c.pivotX);
        EXPECT_DOUBLE_EQ(f.pivotY, c.pivotY);
        // Cut toward zero, not rounded down: 4.5 gives 4 and -14.5 gives -14.
        EXPECT_EQ(f.offsetPivotX, c.offsetX);
        EXPECT_EQ(f.offsetPivotY, c.offsetY);
        EXPECT_EQ(f.originalWidth, c.originalW);
        EXPECT_EQ(f.originalHeight, c.originalH);
        EXPECT_DOUBLE_EQ(f.scaleFactor, c.scale);
    }
}

TEST(TextureFrame, RegistrationPointPivots) {
    struct Case {
        const char* what;
        int w, h;
        TextureTrim trim;
        double regX, regY;
        double pivotX, pivotY;
    };
    // The distance from the untrimmed centre to the point is added to the trim pivot: (0, 0) on
    // the trimmed picture gives 5 - 40 = -35 and 6 - 30 = -24. Halves are cut toward zero here
    // too, -25.5 to -25.
    const Case cases[] = {
        {"top-left corner", 100, 60, {}, 0, 0, -50, -30},
        {"bottom-right corner", 100, 60, {}, 1, 1, 50, 30},
        {"centre", 100, 60, {}, 0.5, 0.5, 0, 0},
        {"bottom-left corner", 100, 60, {}, 0, 1, -50, 30},
        {"odd width cut toward zero", 51, 60, {}, 0, 0.5, -25, 0},
        {"trimmed: the centre keeps the trim offset", 50, 40, {10, 4, 80, 60}, 0.5, 0.5, 5, 6},
        {"trimmed: corner of the untrimmed picture", 50, 40, {10, 4, 80, 60}, 0, 0, -35, -24},
        {"fractions between", 100, 60, {}, 0.42, 0.1, -8, -24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextureFrame f = TextureFrame::compute(c.w, c.h, c.trim, 1);
        EXPECT_DOUBLE_EQ(f.registrationPivotX(c.regX), c.pivotX);
        EXPECT_DOUBLE_EQ(f.registrationPivotY(c.regY), c.pivotY);
    }
}
