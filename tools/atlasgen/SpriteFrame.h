#pragma once
// Trim arithmetic of one sprite picture: which rectangle of its canvas goes
// into the atlas, and the numbers with which the game puts that rectangle
// back where the untrimmed picture stood. Kept in one place because trim
// offsets are where atlas bugs live.

#include <cstddef>
#include <cstdint>

namespace morvi::atlasgen {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct PixelSize {
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A side at half size, rounded up: an odd side keeps its last half column.
constexpr int halfSize(int fullSize) { return (fullSize + 1) / 2; }

// The smallest rectangle holding every pixel whose alpha is not 0, or an empty
// rectangle when there is none. Rows of straight RGBA, width * 4 bytes each.
inline PixelRect opaqueBounds(const std::uint8_t* rgba, int width, int height) {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < top) top = y;
            bottom = y;
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

struct SpriteFrame {
    PixelRect region;          // the stored part, in canvas pixels
    bool trimmed = false;      // false: stored whole (the region is the canvas)
    int offsetX = 0;           // oX: columns cut away at the left
    int offsetY = 0;           // oY: rows cut away at the top
    int untrimmedWidth = 0;    // oW
    int untrimmedHeight = 0;   // oH
};

// The frame of a canvas whose visible pixels lie in `opaque`. A picture kept
// whole (nine-slice panels, veils, swaying plants: their users compute texture
// coordinates or quads from the untrimmed size) is stored as its canvas. A
// fully transparent picture keeps one transparent pixel, so that its region is
// never empty and it still reports its untrimmed size.
inline SpriteFrame spriteFrame(int canvasWidth, int canvasHeight, const PixelRect& opaque, bool keepWhole) {
    SpriteFrame frame;
    frame.untrimmedWidth = canvasWidth;
    frame.untrimmedHeight = canvasHeight;
    const PixelRect canvas{0, 0, canvasWidth, canvasHeight};
    if (keepWhole) {
        frame.region = canvas;
    } else if (opaque.empty()) {
        frame.region = {0, 0, 1, 1};
    } else {
        frame.region = opaque;
    }
    frame.trimmed = !(frame.region == canvas);
    frame.offsetX = frame.region.x;
    frame.offsetY = frame.region.y;
    return frame;
}

}  // namespace morvi::atlasgen
