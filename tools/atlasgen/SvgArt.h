#pragma once
// One sprite's SVG rendered at both atlas qualities through librsvg.

#include <string>

#include "RgbaImage.h"

namespace morvi::atlasgen {

struct SvgPicture {
    RgbaImage full;  // scale 1: the SVG's own size in design pixels, rounded up
    RgbaImage half;  // scale 0.5 on a canvas of halfSize() of the full canvas
};

class SvgArt {
public:
    // Renders `file`; false with the reason when it is not a usable picture or
    // a side of it exceeds `maxSide`.
    static bool render(const std::string& file, int maxSide, SvgPicture& picture, std::string& reason);
};

}  // namespace morvi::atlasgen
