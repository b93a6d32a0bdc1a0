#pragma once
// Places the cells of a glyph atlas on one page: max-rects with the
// best-short-side rule, in the order given, `padding` pixels between cells.
// The page starts at 1 x 1 and doubles, width first, until every cell fits;
// at the largest page the cells that still do not fit are left out.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Rect.h"

namespace morvi::fonts {

class GlyphAtlasPacker {
public:
    struct Size {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };
    struct Page {
        std::int32_t width = 1;
        std::int32_t height = 1;
        std::vector<std::optional<platform::IntRect>> places;  // in the order of the sizes
    };

    static Page pack(const std::vector<Size>& sizes, std::int32_t padding, std::int32_t maxSide);

private:
    // All placed, or what fits when `partial`; none when a cell does not fit and not partial.
    static std::optional<Page> o_tryPage(const std::vector<Size>& sizes, std::int32_t padding, std::int32_t width,
                                         std::int32_t height, bool partial);
};

}  // namespace morvi::fonts
