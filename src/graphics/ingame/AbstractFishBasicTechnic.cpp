/*
 * Adds a life digit and a selection mark to the picture view, both taken in _init and given back
 * in _remove before the base releases the root. A subclass reads its record in _initSettings and
 * can show the lives through o_showLives.
 */
#include "graphics/ingame/AbstractFishBasicTechnic.h"

#include "graphics/Textures.h"
#include "graphics/ingame/ColorizeHelper.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

void AbstractFishBasicTechnic::_init() {
    if (_m_sprite)
        m_selection = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS, Textures::_byName("selection"));
    m_counter = std::make_unique<Counter>();
    AbstractFishBasic::_init();
    if (m_graphics) {
        if (m_counter->_getGraphics()) m_graphics->addChild(*m_counter->_getGraphics());
        if (m_selection) m_graphics->addChild(*m_selection);
        if (m_fishTexture) m_graphics->addChild(*m_fishTexture);
    }
    if (m_selection) m_selection->active(false);
    // Comes last because reading the record may need the digit, mark and picture made above.
    _initSettings();
}

void AbstractFishBasicTechnic::_remove() {
    if (!m_graphics) return;
    if (m_counter && !m_counter->removed()) m_counter->_remove();
    if (m_selection && _m_sprite) _m_sprite->_setObject(m_selection);
    m_selection = nullptr;
    AbstractFishBasic::_remove();
}

void AbstractFishBasicTechnic::_selected(bool selected) {
    if (m_selection) m_selection->active(selected);
}

void AbstractFishBasicTechnic::o_showLives(std::int32_t lives) {
    // Digit and tint clamp alike: 7 lives show 5 with the last tint, -1 shows 0 with the first.
    if (m_counter) m_counter->_setCount(lives);
    if (m_fishTexture) ColorizeHelper::_setColor(lives, *m_fishTexture);
}

}  // namespace morvi::graphics
