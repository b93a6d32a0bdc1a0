#include "graphics/ingame/FishBombCrossDiagonalTechnic.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

void FishBombCrossDiagonalTechnic::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    m_fishTexture->_setTexture(Textures::_byName("fishBombDiagonal_technic"));
    o_showLives(m_settings->_lifes);
    // Every frozen piece shows its ice, whatever its kind.
    o_showFreeze(m_settings->_freeze);
}

}  // namespace morvi::graphics
