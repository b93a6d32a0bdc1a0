#include "graphics/ingame/FishLaserCrossTechnic.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

void FishLaserCrossTechnic::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    m_fishTexture->_setTexture(Textures::_byName("fishLaserCross_technic"));
    o_showLives(m_settings->_lifes);
    // Every frozen piece shows its ice, whatever its kind.
    o_showFreeze(m_settings->_freeze);
}

}  // namespace morvi::graphics
