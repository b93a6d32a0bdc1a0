#pragma once
// Axis-aligned rectangles: Rect in scene units (local or world), IntRect in
// whole pixels (texture regions, viewports, scissor boxes).

#include <cstdint>

namespace morvi::platform {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Edges included, so a 70 wide rectangle centred on 0 holds -35 and 35.
    bool contains(double px, double py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
};

struct IntRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const IntRect&) const = default;
};

}  // namespace morvi::platform
