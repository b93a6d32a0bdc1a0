#pragma once
// PNG files to and from pictures, through SDL2_image.

#include <optional>
#include <string>

#include "platform/render/Picture.h"

namespace morvi::platform {

class SdlPngFile {
public:
    // Null, with the reason in error, when the file cannot be read as a picture.
    static std::optional<Picture> read(const std::string& path, std::string& error);
    // false, with the reason in error, when it cannot be written.
    static bool write(const std::string& path, const Picture& picture, std::string& error);
};

}  // namespace morvi::platform
