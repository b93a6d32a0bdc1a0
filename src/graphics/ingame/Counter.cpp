/*
 * Loads six digit textures up front and swaps them on one pooled node, so a change of count needs
 * no lookup by name.
 */
#include "graphics/ingame/Counter.h"

#include <algorithm>
#include <string>

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

Counter::Counter() {
    for (std::size_t i = 0; i < m_textures.size(); ++i)
        m_textures[i] = Textures::_byName("count_" + std::to_string(i));
    if (_m_sprite) m_digit = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS, m_textures[0]);
}

void Counter::_setCount(std::int32_t count) {
    if (!m_digit) return;
    // Clamping keeps the index inside the array: 8 shows 5 and -2 shows 0.
    m_digit->_setTexture(m_textures[static_cast<std::size_t>(std::clamp(count, 0, 5))]);
}

void Counter::_remove() {
    if (m_digit && _m_sprite) _m_sprite->_setObject(m_digit);
    m_digit = nullptr;
    for (auto& t : m_textures) t.reset();
    Animation::_remove();
}

}  // namespace morvi::graphics
