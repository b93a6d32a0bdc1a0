/*
 * Works out, axis by axis, how far a trimmed region sits from the centre of its uncut picture, and
 * turns any registration point of that picture into a pivot.
 */
#include "platform/render/TextureFrame.h"

#include "platform/data/IntCast.h"

namespace morvi::platform {

namespace {

// Distance from the centre of the trimmed rectangle to the centre of the
// untrimmed picture along one axis: size/2 - untrimmed/2 + the far margin.
double trimPivot(std::int32_t size, std::int32_t cut, std::int32_t untrimmed) {
    if (cut == -1 && untrimmed == -1) return 0;
    // With 10 columns cut, a size of 20 and an untrimmed 50, the far margin is 50 - 30 = 20 and
    // the pivot 10 - 25 + 20 = 5.
    const double farMargin = static_cast<double>(untrimmed) - (static_cast<double>(cut) + size);
    return size / 2.0 - untrimmed / 2.0 + farMargin;
}

}  // namespace

TextureFrame TextureFrame::compute(std::int32_t width, std::int32_t height, const TextureTrim& trim,
                                   double scaleFactor) {
    TextureFrame f;
    f.scaleFactor = scaleFactor;
    f.untrimmedWidth = trim.width != -1 ? trim.width : width;
    f.untrimmedHeight = trim.height != -1 ? trim.height : height;
    f.pivotX = trimPivot(width, trim.x, trim.width);
    f.pivotY = trimPivot(height, trim.y, trim.height);
    f.offsetPivotX = IntCast::toInt32(f.pivotX);
    f.offsetPivotY = IntCast::toInt32(f.pivotY);
    f.originalWidth = IntCast::toInt32(f.untrimmedWidth * scaleFactor);
    f.originalHeight = IntCast::toInt32(f.untrimmedHeight * scaleFactor);
    return f;
}

double TextureFrame::registrationPivotX(double regX) const {
    // Starts from the pivot already cut: width 5, regX 1 and pivot 2.5 give 2.5 + 2 = 4.5, cut to
    // 4, where the uncut pivot would give 5.
    return IntCast::toInt32(untrimmedWidth * (regX - 0.5) + offsetPivotX);
}

double TextureFrame::registrationPivotY(double regY) const {
    return IntCast::toInt32(untrimmedHeight * (regY - 0.5) + offsetPivotY);
}

}  // namespace morvi::platform
