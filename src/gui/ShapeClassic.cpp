/*
 * Looks its texture up while the base is being built, then sizes and tints the sprite at once, so
 * the shared pools must be ready first.
 */
#include "gui/ShapeClassic.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"

namespace morvi::gui {

ShapeClassic::ShapeClassic(std::int32_t widht, std::int32_t height, std::uint32_t color)
    : Shape(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::plain50x50)) {
    _setSize(widht, height);
    _setColor(color);
}

}  // namespace morvi::gui
