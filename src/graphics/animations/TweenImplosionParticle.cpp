/*
 * Sends one light from its start to a goal with a tween, while _update handles fade, turn and
 * growth by its own frame count. Both positions must be set before _init, which hands them to the
 * picture and the tween.
 */
#include "graphics/animations/TweenImplosionParticle.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

void TweenImplosionParticle::_setGoalPosition(double goalX, double goalY) {
    m_goalX = goalX;
    m_goalY = goalY;
}

void TweenImplosionParticle::_init() {
    AnimationPosition::_init();
    m_light = AnimationPicture::_take(*_m_sprite, gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS,
                                      config::BitmapkontextNames::implosionLight, platform::BlendMode::Add);
    m_light->rotation(AnimationRandom::_random() * 6);
    m_light->x(m_startX);
    m_light->y(m_startY);
    // The flight takes 50 - 20 = 30 frames, so the light reaches the goal before its 50 updates
    // are over. m_total must stay above 20.
    m_tween = _m_tween->_getGTween(m_light, m_total - 20, true);
    m_tween->_activatedXY(m_goalX, m_goalY);
    m_tween->_setEaseSineOut();
    _m_layer->_addChild(*m_light);
}

void TweenImplosionParticle::_update() {
    const double t = static_cast<double>(m_current) / m_total;
    m_light->alpha(m_light->alpha() - 0.03);
    m_light->rotation(m_light->rotation() + 0.01);
    // A quarter sine wave: growth is fast at first and levels off near 2. At update count 25, t is
    // 0.5 and the scale about 1.41.
    const double scale = std::sin(t * 3.14 / 2) * 2;
    m_light->_setScale(scale, scale);
    // Must stay last, since _remove sets m_light to null.
    if (++m_current >= m_total) _remove();
}

void TweenImplosionParticle::_remove() {
    m_tween._remove();
    if (_m_sprite != nullptr) _m_sprite->_setObject(m_light);
    m_light = nullptr;
    AnimationPosition::_remove();
}

}  // namespace morvi::graphics
