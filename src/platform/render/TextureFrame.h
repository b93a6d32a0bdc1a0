#pragma once
// The arithmetic of trimmed sprites, in one place. An atlas stores a sprite
// with its transparent border cut away; the frame says how big the picture
// was before the cut and which pivot puts the centre of that untrimmed
// picture on the node's position. A sprite is drawn as a rectangle of its
// region times the scale factor, centred on the node's position minus the
// pivot times the scale factor.

#include <cstdint>

namespace morvi::platform {

// Where a trimmed sprite came from, as atlas files write it; -1 means absent.
struct TextureTrim {
    std::int32_t x = -1;       // columns cut away at the left
    std::int32_t y = -1;       // rows cut away at the top
    std::int32_t width = -1;   // untrimmed width
    std::int32_t height = -1;  // untrimmed height
};

struct TextureFrame {
    std::int32_t untrimmedWidth = 0;  // texture pixels
    std::int32_t untrimmedHeight = 0;
    double pivotX = 0;  // texture pixels, halves kept
    double pivotY = 0;
    std::int32_t offsetPivotX = 0;  // the pivot cut toward zero
    std::int32_t offsetPivotY = 0;
    std::int32_t originalWidth = 0;  // untrimmed size times the scale factor, cut
    std::int32_t originalHeight = 0;
    double scaleFactor = 1;

    // A region of width x height that was cut out of a bigger picture as trim
    // says. A pair with one side absent still runs the formula with -1 in
    // that place, as the atlas files have always been read.
    static TextureFrame compute(std::int32_t width, std::int32_t height, const TextureTrim& trim, double scaleFactor);

    // The pivot that puts the point (regX, regY) of the untrimmed picture,
    // in fractions of its size from the top-left corner, on the node's
    // position: whole texture pixels, cut toward zero.
    double registrationPivotX(double regX) const;
    double registrationPivotY(double regY) const;
};

}  // namespace morvi::platform
