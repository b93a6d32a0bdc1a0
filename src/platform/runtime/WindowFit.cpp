/*
 * Computes the scale and margins that fit a stage into a window, and maps stage rectangles through
 * them.
 */
#include "platform/runtime/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace morvi::platform {

WindowFit WindowFit::fit(std::int32_t stageWidth, std::int32_t stageHeight, std::int32_t windowWidth,
                         std::int32_t windowHeight) {
    WindowFit f;
    if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return f;
    // The tighter axis decides: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, so the picture is
    // 1440 wide with offsetX 240 and offsetY 0.
    f.scale = std::min(static_cast<double>(windowWidth) / stageWidth, static_cast<double>(windowHeight) / stageHeight);
    // Whole pixels, so that the picture's edges stay sharp.
    f.offsetX = std::floor((windowWidth - stageWidth * f.scale) / 2);
    f.offsetY = std::floor((windowHeight - stageHeight * f.scale) / 2);
    return f;
}

IntRect WindowFit::toWindow(const IntRect& r) const {
    const double left = std::floor(offsetX + r.x * scale), top = std::floor(offsetY + r.y * scale);
    // Far edges are rounded on their own: at scale 1.5 without offset, x 1 and width 1 span 1.5 to
    // 3, giving left 1 and width 2.
    const double right = std::ceil(offsetX + (r.x + r.width) * scale);
    const double bottom = std::ceil(offsetY + (r.y + r.height) * scale);
    return IntRect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                   static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top)};
}

}  // namespace morvi::platform
