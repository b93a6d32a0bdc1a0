/*
 * Shows one picture at a given point, shrinks it from half size to almost nothing and then removes
 * itself. _setPosition has to come before _init, which reads the point once.
 */
#include "graphics/animations/TweenPath.h"

#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

TweenPath::TweenPath(std::int32_t textureId, platform::BlendMode blendMode)
    : m_textureId(textureId), m_blendMode(blendMode) {}

void TweenPath::_setPosition(double x, double y) {
    m_startX = x;
    m_startY = y;
}

void TweenPath::_init() {
    Animation::_init();
    m_shape = AnimationPicture::_take(*_m_sprite, gstage::LayerDepthConfiguration::CUSTOM_GRAPHICS, m_textureId,
                                      m_blendMode);
    m_shape->x(m_startX);
    m_shape->y(m_startY);
    m_shape->_setScale(0.5, 0.5);
    // The cast drops the fraction: a random value of 0.5 gives 12.
    const auto duration = static_cast<std::int32_t>(8 + AnimationRandom::_random() * 8);
    m_moving = _m_tween->_getGTween(m_shape, duration, false);
    m_moving->_activatedScale(0.01, 0.01);
    m_moving->_callBackTweenFinishOnce([this] { _remove(); });
    _m_layer->_addChild(*m_shape);
}

void TweenPath::_remove() {
    // The tween is stopped before the picture it scales goes back to the pool.
    m_moving._remove();
    if (_m_sprite != nullptr) _m_sprite->_setObject(m_shape);
    m_shape = nullptr;
    Animation::_remove();
}

}  // namespace morvi::graphics
