/*
 * Sets the shot's heading once from its record and then moves it every frame along that heading,
 * borrowing FishShotClassic's static conversions for both rotation and speed.
 */
#include "graphics/ingame/FishShotTechnic.h"

#include "graphics/Textures.h"
#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

void FishShotTechnic::_init() {
    AbstractFishBasicTechnic::_init();
    if (m_selection) m_selection->active(false);
    if (!m_graphics) return;
    m_graphics->_setTexture(Textures::_byName("fishShot_technic"));
    if (m_counter && m_counter->_getGraphics()) m_graphics->removeChild(*m_counter->_getGraphics());
}

void FishShotTechnic::_initSettings() {
    if (!m_settings || !m_graphics) return;
    const double r = FishShotClassic::_rotationFor(m_settings->_move);
    m_graphics->rotation(r);
    m_directionVector = foundation::MathGeometric::_getVectorByAngle(r);
}

// The speed is worked out again on each frame, so a changed step period in the record acts at
// once, while the heading stays as _initSettings left it.
void FishShotTechnic::_update() {
    if (!m_graphics || !m_settings) return;
    m_speedOnTick = FishShotClassic::_speedFor(*m_settings);
    _setPosition(_getPixelX() + m_speedOnTick * m_directionVector.x, _getPixelY() + m_speedOnTick * m_directionVector.y);
    AbstractFishBasicTechnic::_update();
}

}  // namespace morvi::graphics
