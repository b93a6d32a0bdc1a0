/*
 * Borrows a pooled sprite for the life of the object and scales it to the size asked for. The
 * shared pools must exist before a shape is made and still when it is destroyed, because the
 * destructor gives the sprite back.
 */
#include "gui/Shape.h"

#include "gui/StaticManager.h"

namespace morvi::gui {

Shape::Shape(std::shared_ptr<platform::Texture> texture) : m_sprite(StaticManager::_getSprite(std::move(texture))) {
    m_sprite->_setPivotOnTextureByPercent(0, 0);
}

Shape::~Shape() { StaticManager::_setSprite(m_sprite); }

void Shape::_setSize(std::int32_t widht, std::int32_t height) {
    // Recorded even without a texture; the scale then stays as it was.
    _widht = widht;
    _height = height;
    const auto& texture = m_sprite->_getGTexture();
    if (!texture) return;
    const double w = texture->frame().originalWidth;
    const double h = texture->frame().originalHeight;
    // A picture 50 wide set to 200 gets scale 4; a picture size of 0 gives scale 0 instead of a
    // division by zero.
    m_sprite->_setScale(w > 0 ? widht / w : 0, h > 0 ? height / h : 0);
}

void Shape::_setColor(std::uint32_t color) { m_sprite->_setColor(color); }

}  // namespace morvi::gui
