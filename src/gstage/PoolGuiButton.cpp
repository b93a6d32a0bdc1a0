/*
 * Hands out tap rectangles from the stack pool with texture and layer index already set.
 */
#include "gstage/PoolGuiButton.h"

namespace morvi::gstage {

GuiButton* PoolGuiButton::_getObject(std::shared_ptr<platform::Texture> texture, std::int32_t layerIndex) {
    GuiButton* button = take();
    button->_setTexture(std::move(texture));
    button->_layerIndex(layerIndex);
    return button;
}

}  // namespace morvi::gstage
