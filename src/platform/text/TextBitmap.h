#pragma once
// What text is drawn into: RGBA, 8 bits a channel, premultiplied alpha, top
// row first, transparent when made. Sides are clamped to [0, MAX_SIDE]
// before anything is allocated.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/Picture.h"

namespace morvi::platform {

struct TextBitmap {
    static constexpr std::int32_t MAX_SIDE = 4096;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    TextBitmap() = default;
    // Fractions are cut; NaN, negative sides give 0, sides over MAX_SIDE give MAX_SIDE.
    TextBitmap(double width, double height);

    static std::int32_t clampSide(double side);

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(std::int32_t x, std::int32_t y) {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
    const std::uint8_t* at(std::int32_t x, std::int32_t y) const { return const_cast<TextBitmap*>(this)->at(x, y); }

    // Straight alpha, as the texture registry takes pictures.
    Picture toPicture() const;
};

}  // namespace morvi::platform
