/*
 * Moves and tints two pictures together while the second one blinks. _initSettings turns the lives
 * into goals for size and redness, and _update eases the current values towards them. The second
 * sprite is borrowed from the pool in the constructor and handed back in _remove, which also sends
 * the portal away.
 */
#include "graphics/ingame/FishCrossDiagonal.h"

#include <cmath>

#include "foundation/Constants.h"
#include "graphics/Textures.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/ingame/TweenPortalingContinues.h"
#include "gstage/AnimationManager.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

using foundation::Constants;

FishCrossDiagonal::FishCrossDiagonal(std::shared_ptr<engine::FishCrossDiagonalVO> settings)
    : m_settings(std::move(settings)) {
    if (_m_sprite)
        m_fishTextureRed = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS, Textures::_byName("boostMinesOn"));
}

void FishCrossDiagonal::_init() {
    AbstractFishBasic::_init();
    if (m_graphics && m_fishTextureRed) m_graphics->addChild(*m_fishTextureRed);
    // m_currentSize starts at 0 as well, so the mine grows out of nothing.
    if (m_fishTexture) m_fishTexture->_setScale(0, 0);
    if (m_fishTextureRed) m_fishTextureRed->_setScale(0, 0);
}

void FishCrossDiagonal::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    // Every frozen piece shows its ice, whatever its kind.
    o_showFreeze(m_settings->_freeze);
    // The ice is handled before this return, so a freeze shows even when the lives stay the same.
    if (m_settings->_lifes == m_lastLifeSet) return;
    m_fishTexture->_setTexture(Textures::_byName("boostMinesOff"));
    m_lastLifeSet = m_settings->_lifes;
    // Lives other than 1 or 2 leave the goals as they were.
    if (m_lastLifeSet == 1) {
        m_finalProgress = 0.5;
        m_finalSize = 1;
        // The pointer check keeps a later return to one life from starting a second portal.
        if (!m_tweenPortaling && _m_animationManager) {
            auto portal = std::make_unique<TweenPortalingContinues>();
            portal->_setPosition(Constants::_getPixelX(m_settings->_xGrid), Constants::_getPixelY(m_settings->_yGrid));
            m_tweenPortaling = AnimationKeeper::_play(*_m_animationManager, std::move(portal));
        }
    } else if (m_lastLifeSet == 2) {
        m_finalProgress = 0;
        m_finalSize = 0.7;
    }
    if (m_graphics && m_fishTextureRed) m_graphics->addChild(*m_fishTextureRed);
}

void FishCrossDiagonal::_update() {
    if (m_fishTexture && m_fishTextureRed) {
        const double p = m_currentProgress;
        for (gstage::GSpriteGstage* s : {m_fishTexture, m_fishTextureRed}) {
            // At the primed progress of 0.5 red reaches 2 and the other channels about 1.17; at 0
            // the tint is neutral.
            s->red(1 + 2 * p);
            s->green(1 + p / 3);
            s->blue(1 + p / 3);
        }
        // The fmod keeps alpha from going negative; one blink takes about 31 ticks.
        m_fishTextureRed->alpha(std::sin(std::fmod(m_iterator3, 3.14)));
        m_iterator3 += 0.1;
        // Each tick closes a seventh of the gap: a size going from 0 to 1 passes 0.143 and then
        // 0.265.
        m_currentProgress += (m_finalProgress - m_currentProgress) / 7;
        m_currentSize += (m_finalSize - m_currentSize) / 7;
        m_scaleMoveOffsetX = std::cos(m_iterator1) * 0.03;
        m_scaleMoveOffsetY = std::sin(m_iterator1) * 0.03;
        m_iterator1 += 0.2;
        for (gstage::GSpriteGstage* s : {m_fishTexture, m_fishTextureRed})
            s->_setScale(m_scaleMoveOffsetX + m_currentSize, m_scaleMoveOffsetY + m_currentSize);
    }
    AbstractFishBasic::_update();
}

void FishCrossDiagonal::_remove() {
    if (!m_graphics) return;
    // The portal was moved into AnimationKeeper::_play, so this pointer does not own it: it is
    // told to fade and then dropped, not deleted.
    if (m_tweenPortaling) {
        m_tweenPortaling->_fadeOut();
        m_tweenPortaling = nullptr;
    }
    // Clearing the pointer after the hand-back makes _update skip its animation block.
    if (m_fishTextureRed && _m_sprite) _m_sprite->_setObject(m_fishTextureRed);
    m_fishTextureRed = nullptr;
    AbstractFishBasic::_remove();
}

}  // namespace morvi::graphics
