/*
 * Lets one picture drift off in a random direction while it grows or shrinks to scale 1.5 and
 * fades out, then removes itself. _init uses the start point both to place the picture and to work
 * out the end of the drift, so _setPosition has to come first.
 */
#include "graphics/animations/TweenPathBubble.h"

#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

TweenPathBubble::TweenPathBubble(std::int32_t textureId, platform::BlendMode blendMode)
    : m_textureId(textureId), m_blendMode(blendMode) {}

void TweenPathBubble::_setPosition(double x, double y) {
    m_startX = x;
    m_startY = y;
}

void TweenPathBubble::_init() {
    Animation::_init();
    m_shape = AnimationPicture::_take(*_m_sprite, gstage::LayerDepthConfiguration::CUSTOM_GRAPHICS, m_textureId,
                                      m_blendMode);
    m_shape->x(m_startX);
    m_shape->y(m_startY);
    // The cast drops the fraction: a random value of 0.5 gives 30.
    const auto duration = static_cast<std::int32_t>(20 + AnimationRandom::_random() * 20);
    // 6.28 is just short of a full turn in radians.
    const auto drift = foundation::MathGeometric::_getVectorByAngle(AnimationRandom::_random() * 6.28);
    m_moving = _m_tween->_getGTween(m_shape, duration, false);
    m_moving->_activatedScale(1.5, 1.5);
    m_moving->_activatedAlpha(0);
    // Both ends of the drift are whole pixels.
    m_moving->_activatedXY(m_startX + drift.x * 20, m_startY + drift.y * 20);
    m_moving->_callBackTweenFinishOnce([this] { _remove(); });
    _m_layer->_addChild(*m_shape);
}

void TweenPathBubble::_remove() {
    // The tween goes first, as it still works on the picture that is handed back next.
    m_moving._remove();
    if (_m_sprite != nullptr) _m_sprite->_setObject(m_shape);
    m_shape = nullptr;
    Animation::_remove();
}

}  // namespace morvi::graphics
