/*
 * Puts the record's lives and freeze on the beam, then turns the whole piece by the angle that
 * shots with the same move use.
 */
#include "graphics/ingame/FishDirectlyTechnic.h"

#include "graphics/Textures.h"
#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

void FishDirectlyTechnic::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    m_fishTexture->_setTexture(Textures::_byName("fishDirectly_alienLaser2"));
    o_showLives(m_settings->_lifes);
    // Every frozen piece shows its ice, whatever its kind.
    o_showFreeze(m_settings->_freeze);
    const double r = FishShotClassic::_rotationFor(m_settings->_move);
    if (m_graphics) m_graphics->rotation(r);
    // Turning the counter and the selection back by the same angle cancels the piece's turn: for
    // move 2, pi/2 and -pi/2 add up to 0.
    if (m_counter && m_counter->_getGraphics()) m_counter->_getGraphics()->rotation(-r);
    if (m_selection) m_selection->rotation(-r);
}

}  // namespace morvi::graphics
