#pragma once
// The glow and drop-shadow filters, applied in place to a premultiplied
// bitmap; the bitmap keeps its size, so what spreads past its edges is cut.
// Parameters are clamped first: alpha to [0, 1], blur and strength to
// [0, 255], quality (blur passes) to [0, 15]; NaN counts as 0.

#include <variant>

#include "platform/text/DropShadowFilter.h"
#include "platform/text/GlowFilter.h"
#include "platform/text/TextBitmap.h"

namespace morvi::platform {

using BitmapFilter = std::variant<GlowFilter, DropShadowFilter>;

class BitmapFilters {
public:
    static void apply(TextBitmap& bitmap, const GlowFilter& filter);
    static void apply(TextBitmap& bitmap, const DropShadowFilter& filter);
    static void apply(TextBitmap& bitmap, const BitmapFilter& filter);
};

}  // namespace morvi::platform
