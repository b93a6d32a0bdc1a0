/*
 * Both filters turn the bitmap's alpha into a plane of floats from 0 to 1, blur it with repeated
 * box passes, scale it by strength and alpha, and composite the colour with it. The outer glow and
 * the shadow go behind the existing pixels, through one shared routine, while the inner glow is
 * mixed into them. Pixels are four bytes with alpha last and colour premultiplied, and each blend
 * here keeps that form.
 */
#include "platform/text/BitmapFilters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace morvi::platform {

namespace {

constexpr double PI = 3.14159265358979323846;

double clamp(double v, double lo, double hi) {
    if (!(v >= lo)) return lo;  // NaN too
    return v > hi ? hi : v;
}

// One box pass along a line of n values (stride apart); values outside count as `edge`.
void boxLine(float* line, std::size_t n, std::size_t stride, int radius, float edge, std::vector<float>& scratch) {
    // Works from a copy, because the sliding window still needs old values that the loop has
    // already overwritten in the line.
    scratch.resize(n);
    for (std::size_t i = 0; i < n; ++i) scratch[i] = line[i * stride];
    const auto at = [&](long i) { return i < 0 || i >= static_cast<long>(n) ? edge : scratch[static_cast<std::size_t>(i)]; };
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    double sum = 0;
    for (long i = -radius; i <= radius; ++i) sum += at(i);
    for (long i = 0; i < static_cast<long>(n); ++i) {
        line[static_cast<std::size_t>(i) * stride] = static_cast<float>(sum) * scale;
        sum += at(i + radius + 1) - at(i - radius);
    }
}

// The same box pass down every column at once, row by row, so that memory
// is read in order; each column's sums are those boxLine would make.
void boxColumns(std::vector<float>& plane, int width, int height, int radius, float edge, std::vector<float>& scratch,
                std::vector<double>& sums) {
    scratch = plane;
    const auto w = static_cast<std::size_t>(width);
    const auto at = [&](long y, std::size_t x) {
        return y < 0 || y >= height ? edge : scratch[static_cast<std::size_t>(y) * w + x];
    };
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    sums.assign(w, 0.0);
    for (long i = -radius; i <= radius; ++i)
        for (std::size_t x = 0; x < w; ++x) sums[x] += at(i, x);
    for (long y = 0; y < height; ++y) {
        float* row = plane.data() + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            row[x] = static_cast<float>(sums[x]) * scale;
            sums[x] += at(y + radius + 1, x) - at(y - radius, x);
        }
    }
}

// A plane of width x height values blurred in place.
void blur(std::vector<float>& plane, int width, int height, double blurX, double blurY, int quality, float edge) {
    // Half the blur, cut to a whole number, is the radius: a blur of 6 gives radius 3, a box of 7
    // pixels. A blur below 2 gives radius 0, and that axis is left as it was.
    const int rx = static_cast<int>(clamp(blurX, 0, 255) / 2);
    const int ry = static_cast<int>(clamp(blurY, 0, 255) / 2);
    std::vector<float> scratch;
    std::vector<double> sums;
    for (int pass = 0; pass < quality; ++pass) {
        if (rx > 0)
            for (int y = 0; y < height; ++y)
                boxLine(plane.data() + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width), 1, rx, edge,
                        scratch);
        if (ry > 0) boxColumns(plane, width, height, ry, edge, scratch, sums);
    }
}

std::vector<float> alphaPlane(const TextBitmap& bitmap, bool inverted) {
    std::vector<float> plane(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (std::size_t i = 0; i < plane.size(); ++i) {
        const float a = bitmap.pixels[i * 4 + 3] / 255.0f;
        plane[i] = inverted ? 1.0f - a : a;
    }
    return plane;
}

std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::lround(clamp(v, 0, 255))); }

// Paints colour at coverage[i] (0..1) behind what the bitmap holds.
void paintBehind(TextBitmap& bitmap, const std::vector<float>& coverage, std::uint32_t color) {
    const double rgb[3] = {static_cast<double>((color >> 16) & 0xFF), static_cast<double>((color >> 8) & 0xFF),
                           static_cast<double>(color & 0xFF)};
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const double g = coverage[i];
        if (g <= 0) continue;
        std::uint8_t* p = bitmap.pixels.data() + i * 4;
        // The share of the pixel still uncovered, taken before its alpha changes. An opaque pixel
        // has 0 and stays as it is; an empty one at coverage 0.5 gets alpha 128 and half the
        // colour.
        const double under = 1.0 - p[3] / 255.0;
        for (int c = 0; c < 3; ++c) p[c] = toByte(p[c] + rgb[c] * g * under);
        p[3] = toByte(p[3] + 255.0 * g * under);
    }
}

int passes(int quality) { return std::clamp(quality, 0, 15); }

}  // namespace

void BitmapFilters::apply(TextBitmap& bitmap, const GlowFilter& f) {
    if (bitmap.empty()) return;
    const double alpha = clamp(f.alpha, 0, 1);
    const double strength = clamp(f.strength, 0, 255);
    // The inner glow grows from the transparent side in, and the outside of the bitmap is transparent.
    std::vector<float> plane = alphaPlane(bitmap, f.inner);
    blur(plane, bitmap.width, bitmap.height, f.blurX, f.blurY, passes(f.quality), f.inner ? 1.0f : 0.0f);
    // Strength is limited to full coverage before alpha scales it, so a blurred 0.25 at strength 2
    // and alpha 0.5 gives 0.25, and no strength lifts the glow above its alpha.
    for (float& v : plane) v = static_cast<float>(clamp(v * strength, 0, 1) * alpha);
    if (!f.inner) {
        paintBehind(bitmap, plane, f.color);
        return;
    }
    const double rgb[3] = {static_cast<double>((f.color >> 16) & 0xFF), static_cast<double>((f.color >> 8) & 0xFF),
                           static_cast<double>(f.color & 0xFF)};
    // Drawn on the shapes only: their alpha stays as it is.
    for (std::size_t i = 0; i < plane.size(); ++i) {
        const double g = plane[i];
        std::uint8_t* p = bitmap.pixels.data() + i * 4;
        if (g <= 0 || p[3] == 0) continue;
        const double a = p[3] / 255.0;
        // The glow colour is scaled by the pixel's own alpha to stay premultiplied: at full glow a
        // pixel of alpha 128 takes red as 128, not 255.
        for (int c = 0; c < 3; ++c) p[c] = toByte(p[c] * (1 - g) + rgb[c] * g * a);
    }
}

void BitmapFilters::apply(TextBitmap& bitmap, const DropShadowFilter& f) {
    if (bitmap.empty()) return;
    const double alpha = clamp(f.alpha, 0, 1);
    const double strength = clamp(f.strength, 0, 255);
    std::vector<float> plane = alphaPlane(bitmap, false);
    blur(plane, bitmap.width, bitmap.height, f.blurX, f.blurY, passes(f.quality), 0.0f);
    // The bound keeps the rounding to whole pixels in range; a negative distance moves the shadow
    // the opposite way.
    const double distance = std::isfinite(f.distance) ? clamp(f.distance, -TextBitmap::MAX_SIDE, TextBitmap::MAX_SIDE) : 0;
    const double radians = std::isfinite(f.angle) ? f.angle * PI / 180 : 0;
    // Whole-pixel offsets: distance 4 at 45 degrees gives 2.83 on each axis, rounded to 3.
    const long dx = std::lround(distance * std::cos(radians));
    const long dy = std::lround(distance * std::sin(radians));
    std::vector<float> shadow(plane.size(), 0.0f);
    for (long y = 0; y < bitmap.height; ++y) {
        // Each target pixel looks back to its source, so with an offset of 3 the pixel at (10, 10)
        // reads (7, 7). Sources outside the bitmap leave the shadow at 0 there.
        const long sy = y - dy;
        if (sy < 0 || sy >= bitmap.height) continue;
        for (long x = 0; x < bitmap.width; ++x) {
            const long sx = x - dx;
            if (sx < 0 || sx >= bitmap.width) continue;
            const float v = plane[static_cast<std::size_t>(sy * bitmap.width + sx)];
            shadow[static_cast<std::size_t>(y * bitmap.width + x)] = static_cast<float>(clamp(v * strength, 0, 1) * alpha);
        }
    }
    paintBehind(bitmap, shadow, f.color);
}

void BitmapFilters::apply(TextBitmap& bitmap, const BitmapFilter& filter) {
    std::visit([&](const auto& f) { apply(bitmap, f); }, filter);
}

}  // namespace morvi::platform
