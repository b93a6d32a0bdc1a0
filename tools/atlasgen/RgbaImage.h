#pragma once
// A picture in straight (not premultiplied) RGBA, 8 bits a channel, rows top
// to bottom: what the atlas pages are written as; the game premultiplies when
// it loads them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "SpriteFrame.h"

namespace morvi::atlasgen {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}

    std::uint8_t* at(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    }
    const std::uint8_t* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    }
};

// Copies `region` of `source` to (x, y) of `page`, then repeats the region's
// edge pixels `ring` pixels outwards (corners included), so that a filtered
// sample on the region's border reads the picture's own edge, never a
// neighbour's. Pixels that would fall off the page are skipped.
inline void blitExtruded(RgbaImage& page, const RgbaImage& source, const PixelRect& region, int x, int y, int ring) {
    if (region.empty()) return;
    for (int dy = -ring; dy < region.h + ring; ++dy) {
        const int py = y + dy;
        if (py < 0 || py >= page.height) continue;
        const int sy = region.y + std::clamp(dy, 0, region.h - 1);
        for (int dx = -ring; dx < region.w + ring; ++dx) {
            const int px = x + dx;
            if (px < 0 || px >= page.width) continue;
            const int sx = region.x + std::clamp(dx, 0, region.w - 1);
            std::copy_n(source.at(sx, sy), 4, page.at(px, py));
        }
    }
}

}  // namespace morvi::atlasgen
