#pragma once
// Strict point-in-rectangle test for pointer positions.

#include "platform/render/Rect.h"

namespace morvi::foundation {

class InRectRange {
public:
    InRectRange() = delete;

    // The goal is cut to whole pixels first. Strictly inside, borders
    // excluded; a negative width or height spans left or upwards.
    static bool _inRectangeByRectangle(double goalX, double goalY, const platform::Rect& rectangle);
};

}  // namespace morvi::foundation
