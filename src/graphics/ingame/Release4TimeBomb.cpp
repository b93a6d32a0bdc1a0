/*
 * Starts the portal effect and hides the bomb's picture in one go, then lets each update close a
 * fixed share of the gap to full alpha and to m_size. No timer is kept.
 */
#include "graphics/ingame/Release4TimeBomb.h"

#include "foundation/Constants.h"
#include "graphics/Textures.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/ingame/TweenPortaling.h"
#include "gstage/AnimationManager.h"

namespace morvi::graphics {

using foundation::Constants;

void Release4TimeBomb::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    if (_m_animationManager) {
        auto portal = std::make_unique<TweenPortaling>();
        portal->_setPosition(Constants::_getPixelX(m_settings->_xGrid), Constants::_getPixelY(m_settings->_yGrid));
        AnimationKeeper::_play(*_m_animationManager, std::move(portal));
    }
    m_fishTexture->_setTexture(Textures::_byName("boostMinesOff"));
    m_fishTexture->_setScale(0.3, 0.3);
    m_fishTexture->alpha(0);
}

void Release4TimeBomb::_update() {
    if (m_fishTexture) {
        // Alpha gains a fifteenth of what is left, so from 0 it goes 0.067, 0.129. Scale gains a
        // twentieth: 0.3, 0.335, 0.368. Both steps shrink near the target.
        m_fishTexture->alpha(m_fishTexture->alpha() + (1 - m_fishTexture->alpha()) / 15);
        const double s = m_fishTexture->scaleX() + (m_size - m_fishTexture->scaleX()) / 20;
        m_fishTexture->_setScale(s, s);
    }
    AbstractFishBasic::_update();
}

}  // namespace morvi::graphics
