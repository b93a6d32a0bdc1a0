/*
 * Puts the texture chosen by a size id on a borrowed sprite and records its display size, which a
 * later width call can override. _setSize resets both the recorded width and the scale, so a
 * custom width has to be set after it. The sprite goes back to StaticManager on destruction.
 */
#include "gui/MorviShape.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "gui/StaticManager.h"

namespace morvi::gui {

namespace {

// The texture id of a size id; -2 when the id is not in the table.
std::int32_t textureOf(std::int32_t id) {
    using N = config::BitmapkontextNames;
    // The caller reads -2 as a miss, so no texture id in this table may have that value.
    switch (id) {
        case MorviShape::SIZE_1: return N::buttonBg1;
        case MorviShape::SIZE_2: return N::buttonBg2;
        case MorviShape::SIZE_3: return N::buttonBg3;
        case MorviShape::SIZE_4: return N::buttonBg4;
        case MorviShape::SIZE_RECT_1: return N::buttonBgRec1;
        case MorviShape::SIZE_RECT_2: return N::buttonBgRec2;
        case MorviShape::SIZE_SHELL_1: return N::buttonBgShell1;
        case MorviShape::SIZE_SHELL_3: return N::buttonBgShell3;
        case MorviShape::SIZE_ACHIEVEMENT: return N::buttonBgGlobalAchievements;
        case MorviShape::SIZE_FREE_COINS: return N::buttonFreeCoins;
        case MorviShape::SIZE_GET_FREE_COINS: return N::buttonGetFreeCoins;
        case MorviShape::BUY_WORLD: return N::buttonWBuyWorld;
        default: return -2;
    }
}

}  // namespace

MorviShape::MorviShape() : m_graphics(StaticManager::_getSprite()) { m_graphics->_setPivotOnTextureByPercent(0, 0); }

MorviShape::~MorviShape() { StaticManager::_setSprite(m_graphics); }

void MorviShape::_setSize(std::int32_t id) {
    // Returns before the scale is reset; the next size with a picture does that.
    if (id == EMPTY) {
        m_graphics->_setTexture(nullptr);
        m_width = 0;
        _height = 0;
        return;
    }
    if (const std::int32_t textureId = textureOf(id); textureId != -2) {
        m_graphics->_setTexture(config::GraphicsDatabase::_getTexture(textureId));
        // SIZE_SHELL_1 is not in this group, in spite of its name.
        if (id == SIZE_SHELL_3 || id == SIZE_ACHIEVEMENT || id == SIZE_FREE_COINS)
            m_graphics->_setOffsetScale(SHELL_OFFSET_SCALE);
    }
    // Read back from the sprite rather than from the table, so this also covers an id that was not
    // found; without a texture the size is 0 × 0.
    const auto& texture = m_graphics->_getGTexture();
    m_width = texture ? texture->displayWidth() : 0;
    _height = texture ? texture->displayHeight() : 0;
    // Undoes a stretch left by an earlier _width call.
    m_graphics->_setScale(1, 1);
}

void MorviShape::_width(std::int32_t value) {
    m_width = value;
    const auto& texture = m_graphics->_getGTexture();
    // A width of 300 on a texture 200 wide gives scaleX 1.5, with the height untouched. The cast
    // keeps the fraction, and the checks prevent a division by zero; a value of 0 is recorded but
    // leaves the scale as it was.
    if (value != 0 && texture && texture->displayWidth() > 0)
        m_graphics->scaleX(static_cast<double>(value) / texture->displayWidth());
}

}  // namespace morvi::gui
