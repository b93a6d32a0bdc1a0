/*
 * Looks up a tint in a table of six by the clamped index and applies it to a sprite; 9 reads the
 * last entry, -1 the first.
 */
#include "graphics/ingame/ColorizeHelper.h"

#include <algorithm>
#include <array>

namespace morvi::graphics {

std::uint32_t ColorizeHelper::_getColor(std::int32_t index) {
    static constexpr std::array<std::uint32_t, 6> colors = {0xC20000, 0xFF6600, 0xFFCC00, 0x2BAF00, 0x0095FF, 0x0095FF};
    return colors[static_cast<std::size_t>(std::clamp(index, 0, 5))];
}

void ColorizeHelper::_setColor(std::int32_t index, gstage::GSpriteElementary& sprite) { sprite._setColor(_getColor(index)); }

}  // namespace morvi::graphics
