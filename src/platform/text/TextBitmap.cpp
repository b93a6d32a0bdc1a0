/*
 * Allocates a zeroed pixel buffer with clamped sides, and turns its premultiplied colours back
 * into straight ones.
 */
#include "platform/text/TextBitmap.h"

#include <cmath>

namespace morvi::platform {

std::int32_t TextBitmap::clampSide(double side) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(side >= 1)) return 0;
    if (side >= MAX_SIDE) return MAX_SIDE;
    return static_cast<std::int32_t>(side);
}

TextBitmap::TextBitmap(double w, double h) : width(clampSide(w)), height(clampSide(h)) {
    if (width == 0 || height == 0) width = height = 0;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

Picture TextBitmap::toPicture() const {
    Picture out(width, height);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        out.rgba[i + 3] = static_cast<std::uint8_t>(a);
        if (a == 0) continue;
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128.
            const unsigned v = (pixels[i + c] * 255u + a / 2) / a;
            out.rgba[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
    return out;
}

}  // namespace morvi::platform
