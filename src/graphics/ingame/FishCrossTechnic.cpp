/*
 * Sets the picture, digit and tint on every status call, but touches the ice only when the
 * record's freeze differs from the one last shown.
 */
#include "graphics/ingame/FishCrossTechnic.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

void FishCrossTechnic::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    m_fishTexture->_setTexture(Textures::_byName("fishCross_technic"));
    o_showLives(m_settings->_lifes);
    if (m_settings->_freeze != m_lastFreeze) {
        _setFreeze(m_settings->_freeze);
        m_lastFreeze = m_settings->_freeze;
    }
}

}  // namespace morvi::graphics
