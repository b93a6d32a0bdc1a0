#pragma once
// A decoded picture: RGBA, 8 bits a channel, straight (not premultiplied)
// alpha, top row first. What a picture file decodes to and what a screenshot
// reads back as.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvi::platform {

struct Picture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    Picture() = default;
    // Transparent black.
    Picture(std::int32_t w, std::int32_t h)
        : width(w), height(h), rgba(w > 0 && h > 0 ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 : 0) {}

    bool valid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    std::uint8_t* at(std::int32_t x, std::int32_t y) {
        return rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
    const std::uint8_t* at(std::int32_t x, std::int32_t y) const { return const_cast<Picture*>(this)->at(x, y); }
};

}  // namespace morvi::platform
