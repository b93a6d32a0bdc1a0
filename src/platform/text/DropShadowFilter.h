#pragma once
// A shadow of the drawn shapes behind them: their alpha blurred as by a glow,
// moved `distance` pixels in the direction `angle` (degrees, clockwise from
// the right with y pointing down, so 45 is down and right).

#include <cstdint>

namespace morvi::platform {

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
};

}  // namespace morvi::platform
