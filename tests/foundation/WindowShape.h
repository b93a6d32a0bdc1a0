#pragma once
// A window shape set up as start-up sets one, for tests that lay pictures out
// for several shapes.

#include <cstdint>

#include "foundation/ScreenMetrics.h"

namespace morvi::foundation::test {

// A window shape to lay pictures out for: its metrics worked out and set as
// start-up sets them (with the banner strip unless ad-free).
struct WindowShape {
    std::int32_t width, height;
    bool adFree;
};

inline void applyWindowShape(const WindowShape& shape) {
    ScreenMetrics::Input in;
    in.fullScreenWidth = in.stageWidth = shape.width;
    in.fullScreenHeight = in.stageHeight = shape.height;
    in.adFree = shape.adFree;
    ScreenMetrics::_apply(ScreenMetrics::_compute(in));
}

}  // namespace morvi::foundation::test
