#pragma once
// The PNG bytes of the pictures compiled into the program; the build draws
// them from their SVG sources into a generated source.

#include <cstdint>
#include <span>
#include <string_view>

namespace morvi::app {

class EmbeddedPictureData {
public:
    EmbeddedPictureData() = delete;
    // Empty for a name that was not compiled in.
    static std::span<const std::uint8_t> _bytes(std::string_view name);
};

}  // namespace morvi::app
