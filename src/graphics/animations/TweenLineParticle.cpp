/*
 * Throws one picture out at a random heading, slows it down, and bends its path towards a fixed
 * heading while it shrinks. The constructor draws the heading, speed, shrink rate and picture;
 * _init shows it, and _update moves it until it is too small to shrink again.
 */
#include "graphics/animations/TweenLineParticle.h"

#include <cmath>
#include <numbers>

#include "config/BitmapkontextNames.h"
#include "foundation/MathGeometric.h"
#include "foundation/RandomRange.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

using foundation::MathGeometric;

TweenLineParticle::TweenLineParticle()
    : m_byAngle(std::numbers::pi / 60),
      m_goalAngle(std::numbers::pi),
      m_currentAngle(foundation::RandomRange::_randomRange(-1, 1, AnimationRandom::_random)),
      m_power(7 + AnimationRandom::_random() * 5),
      m_scaleDown(0.05 - AnimationRandom::_random() * 0.02),
      m_textureID(AnimationRandom::_random() > 0.5 ? config::BitmapkontextNames::poopMorvi2
                                                   : config::BitmapkontextNames::poopMorvi) {}

void TweenLineParticle::_init() {
    AnimationPosition::_init();
    m_sprite = AnimationPicture::_take(*_m_sprite, gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS, m_textureID);
    m_sprite->x(m_startX);
    m_sprite->y(m_startY);
    m_sprite->rotation(m_currentAngle);
    _m_layer->_addChild(*m_sprite);
}

void TweenLineParticle::_update() {
    const double d = MathGeometric::_angleDiferent(m_goalAngle, m_currentAngle);
    m_power *= 0.8;
    // A floor keeps the particle drifting: a power of 10 goes to 8, then 6.4, and is held at 1
    // from the eleventh update.
    if (m_power < 1) m_power = 1;
    const auto v = MathGeometric::_getVectorByAngle(m_currentAngle);
    m_sprite->x(m_sprite->x() + m_power * v.x);
    m_sprite->y(m_sprite->y() + m_power * v.y);
    m_sprite->rotation(m_currentAngle);
    m_currentScale -= m_scaleDown;
    if (m_currentScale > 0) m_sprite->_setScale(m_currentScale, m_currentScale);
    // The sign of d picks the side to turn to. Within one step of the goal the heading is left
    // alone, or it would swing back and forth across it. The new heading takes effect on the next
    // update.
    if (std::fabs(d) > m_byAngle) m_currentAngle += d >= 0 ? m_byAngle : -m_byAngle;
    // Looks one step ahead: with 0.04 left and a step of 0.04 the particle ends now, before its
    // scale could reach zero.
    if (m_currentScale - m_scaleDown <= 0) {
        _m_sprite->_setObject(m_sprite);
        m_sprite = nullptr;
        _remove();
    }
}

}  // namespace morvi::graphics
