#pragma once
// Stretches a sprite to a size in design pixels. These write the renderer's
// scale directly: the sprite's kept scale and offset scale are neither used
// nor changed, so a later scaleX, scaleY, _setScale or _setOffsetScale
// replaces the result. Sizes are whole design pixels; callers with reals
// (stage width × camera zoom) cut them on the way in.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::gstage {

class GStageHelper {
public:
    GStageHelper() = delete;

    // Each raises IllegalOperationError for a sprite without a texture.
    static void _setSize(GSpriteElementary& gsprite, std::int32_t widht, std::int32_t height);
    // Both axes by the width's factor, keeping the picture's proportions.
    static void _setConstantWidth(GSpriteElementary& gsprite, std::int32_t width);
    // Both axes by the height's factor.
    static void _setConstantHeight(GSpriteElementary& gsprite, std::int32_t height);
};

}  // namespace morvi::gstage
