#pragma once
// Straight-alpha RGBA PNG files.

#include <string>

#include "RgbaImage.h"

namespace morvi::atlasgen {

class PngFile {
public:
    // Writes `image` to `file` through a temporary file beside it, so that a
    // failed write leaves no half file; false with the reason on failure.
    static bool write(const std::string& file, const RgbaImage& image, std::string& reason);
};

}  // namespace morvi::atlasgen
