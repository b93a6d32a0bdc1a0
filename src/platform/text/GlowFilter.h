#pragma once
// A glow around the drawn shapes (outer) or in from their edges (inner):
// the alpha of the bitmap blurred `quality` times with a box of blurX by
// blurY pixels, multiplied by `strength`, in `color` at `alpha`.

#include <cstdint>

namespace morvi::platform {

struct GlowFilter {
    std::uint32_t color = 0xFF0000;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
};

}  // namespace morvi::platform
