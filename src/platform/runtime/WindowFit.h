#pragma once
// How the stage's picture sits in a window of another size: scaled to fit
// whole, keeping its aspect, centred, with margins on two sides. Pointer
// positions in the window map back through the same numbers.

#include <cstdint>

#include "platform/render/Rect.h"

namespace morvi::platform {

struct WindowFit {
    double scale = 1;    // window pixels per stage pixel
    double offsetX = 0;  // window pixels left of the picture
    double offsetY = 0;  // window pixels above the picture

    // The identity for an empty stage or window.
    static WindowFit fit(std::int32_t stageWidth, std::int32_t stageHeight, std::int32_t windowWidth,
                         std::int32_t windowHeight);

    double toStageX(double windowX) const { return (windowX - offsetX) / scale; }
    double toStageY(double windowY) const { return (windowY - offsetY) / scale; }
    // A rectangle of stage pixels in window pixels, rounded outward to whole pixels.
    IntRect toWindow(const IntRect& stageRect) const;
};

}  // namespace morvi::platform
