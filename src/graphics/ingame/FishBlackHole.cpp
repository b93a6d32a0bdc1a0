/*
 * Takes its picture and tap rectangle itself instead of through AbstractFishBasic::_init, then
 * lies at the back of the layer. _initSettings picks the texture from the record, and _update
 * grows the picture towards 0.6 while it spins.
 */
#include "graphics/ingame/FishBlackHole.h"

#include <string>

#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

void FishBlackHole::_init() {
    o_takeFishTexture();
    o_takeButton(HOLE_TAP_SIZE, HOLE_TAP_SIZE, true);
    if (m_fishTexture) {
        m_fishTexture->_setScale(0.1, 0.1);
        m_fishTexture->alpha(1);
        m_fishTexture->rotation(AnimationRandom::_random() * 6.28);
    }
    AbstractInteractive::_init();
    // The base _init has just put the root at the front, so the move to the back must follow it.
    if (m_graphics && _m_layer) _m_layer->_addChildBack(*m_graphics);
}

void FishBlackHole::_initSettings() {
    // The texture is chosen once, but a call made before the picture exists leaves the flag unset
    // and can be repeated.
    if (m_inicialized || !m_settings || !m_fishTexture) return;
    m_inicialized = true;
    const std::int32_t lives = m_settings->_createLifes;
    // 3 takes blackHole3, while 0 and 7 take blackHoleRandom.
    const std::string picture = lives >= 1 && lives <= 4 ? "blackHole" + std::to_string(lives) : "blackHoleRandom";
    m_fishTexture->_setTexture(Textures::_byName(picture));
}

void FishBlackHole::_update() {
    if (m_fishTexture) {
        const double s = m_fishTexture->scaleX() + (0.6 - m_fishTexture->scaleX()) / 12;
        m_fishTexture->_setScale(s, s);
        // The extra spin loses a tenth per update, so 0.1 becomes 0.09, then 0.081, and the turn
        // settles at 0.02.
        m_faster *= 0.9;
        m_fishTexture->rotation(m_fishTexture->rotation() + 0.02 + m_faster);
    }
    AbstractFishBasic::_update();
}

}  // namespace morvi::graphics
