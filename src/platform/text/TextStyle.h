#pragma once
// How a run of text looks: the family name it is drawn in, the em size in
// pixels (fractional sizes allowed), the colour and the weight.

#include <cstdint>
#include <string>

namespace morvi::platform {

struct TextStyle {
    static constexpr double MIN_SIZE = 1;
    static constexpr double MAX_SIZE = 512;

    std::string font;
    double size = 12;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;

    // Sizes outside [MIN_SIZE, MAX_SIZE] are pulled inside; NaN gives MIN_SIZE.
    static double clampSize(double size) {
        if (!(size >= MIN_SIZE)) return MIN_SIZE;
        return size > MAX_SIZE ? MAX_SIZE : size;
    }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace morvi::platform
