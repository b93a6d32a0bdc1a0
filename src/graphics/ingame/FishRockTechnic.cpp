/*
 * Sets the rock's picture and a fixed 0; the record is checked for null but not read.
 */
#include "graphics/ingame/FishRockTechnic.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

void FishRockTechnic::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    m_fishTexture->_setTexture(Textures::_byName("fishRock_technic"));
    o_showLives(0);
}

}  // namespace morvi::graphics
