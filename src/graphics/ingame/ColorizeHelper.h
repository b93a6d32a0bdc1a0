#pragma once
// The tint a technic view wears by its lives: the fewer lives, the warmer.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class ColorizeHelper {
public:
    ColorizeHelper() = delete;

    // Lives outside 0 to 5 take the nearest tint.
    static std::uint32_t _getColor(std::int32_t index);
    static void _setColor(std::int32_t index, gstage::GSpriteElementary& sprite);
};

}  // namespace morvi::graphics
