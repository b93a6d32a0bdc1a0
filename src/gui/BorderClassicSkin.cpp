/*
 * Supplies one fixed set of textures to BorderedShape, which does all the building and stretching,
 * and then applies the requested size.
 */
#include "gui/BorderClassicSkin.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"

namespace morvi::gui {

namespace {
std::shared_ptr<platform::Texture> tex(std::int32_t id) { return config::GraphicsDatabase::_getTexture(id); }
}  // namespace

// The nine textures share one type, so the compiler would not notice a swap: they must keep the
// base's order of lines, corners and background.
BorderClassicSkin::BorderClassicSkin(std::int32_t widht, std::int32_t height)
    : BorderedShape(tex(config::BitmapkontextNames::ln_topLine), tex(config::BitmapkontextNames::ln_bottomLine),
                    tex(config::BitmapkontextNames::ln_lefLine), tex(config::BitmapkontextNames::ln_rightLine),
                    tex(config::BitmapkontextNames::ln_leftTopCorner),
                    tex(config::BitmapkontextNames::ln_rightTopCorner),
                    tex(config::BitmapkontextNames::ln_leftBottomCorner),
                    tex(config::BitmapkontextNames::ln_rightBottomCorner),
                    tex(config::BitmapkontextNames::ln_backGround)) {
    // The base constructor places and stretches nothing, so the frame needs this first sizing.
    _setSize(widht, height);
}

}  // namespace morvi::gui
