/*
 * Stretches one picture between two points and lets a tween widen and fade it. There is no _update
 * here: the finish callback of the tween calls _remove. Start and goal must be set before _init,
 * which also launches a separate landing flash at the goal.
 */
#include "graphics/animations/TweenLight.h"

#include <cmath>
#include <memory>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "graphics/animations/TweenLightBoom.h"
#include "gstage/AnimationManager.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

TweenLight::TweenLight(std::int32_t layer)
    : m_layer(layer == -1 ? gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS : layer) {}

void TweenLight::_setGoalPosition(double goalX, double goalY) {
    m_goalX = goalX;
    m_goalY = goalY;
}

std::int32_t TweenLight::_getDistanceByValues(double startX, double startY, double goalX, double goalY) {
    // Cutting comes before subtracting: from (0.9, 0) to (3.9, 4.2) the differences are 3 and 4,
    // and the result is 5.
    const double dx = std::trunc(goalX) - std::trunc(startX);
    const double dy = std::trunc(goalY) - std::trunc(startY);
    return static_cast<std::int32_t>(std::sqrt(dx * dx + dy * dy));
}

void TweenLight::_init() {
    AnimationPosition::_init();
    const double dx = std::trunc(m_goalX) - std::trunc(m_startX);
    const double dy = std::trunc(m_goalY) - std::trunc(m_startY);
    const std::int32_t length = _getDistanceByValues(m_startX, m_startY, m_goalX, m_goalY);
    // Measured from the downward axis, so the height of the picture lies along the bolt. A goal
    // straight below gives no turn.
    const double angle = -std::atan2(dx, dy);
    // A short bolt is also thinner: its width scale runs from 0.3 to 0.4, against 1.05 to 1.4 for
    // a long one, both mirrored by the minus sign.
    if (length < 100) m_strong = 1;
    const auto index = static_cast<std::int32_t>(AnimationRandom::_random() * 2);
    m_sprite = AnimationPicture::_take(
        *_m_sprite, m_layer, index == 0 ? config::BitmapkontextNames::teslaLight1 : config::BitmapkontextNames::teslaLight2,
        platform::BlendMode::Add);
    // The picture is placed by the middle of the bolt: from (0, 0) to (200, 0) the angle is minus
    // a quarter turn and the centre (100, 0).
    m_sprite->x(std::trunc(m_startX - length / 2.0 * std::sin(angle)));
    m_sprite->y(std::trunc(m_startY + length / 2.0 * std::cos(angle)));
    m_sprite->rotation(angle);
    const auto& texture = m_sprite->_getGTexture();
    // The fallback of 1 avoids a missing texture and a division by zero. A length of 200 over a
    // height of 50 gives a span of 4.
    const double height = texture && texture->displayHeight() > 0 ? texture->displayHeight() : 1;
    const double span = length / height;
    m_sprite->_setScale(-0.3 * m_strong, span);
    m_tween = _m_tween->_getGTween(m_sprite, 20, true);
    m_tween->_setEaseSineOut();
    m_tween->_activatedAlpha(0);
    m_tween->_activatedScale(-0.4 * m_strong, span);
    m_tween->_callBackTweenFinishOnce([this] { _remove(); });
    _m_layer->_addChild(*m_sprite);
    m_totalToDispose = 1;

    auto boom = std::make_unique<TweenLightBoom>();
    // The flash needs its position before _play takes ownership of it.
    boom->_setPosition(m_goalX, m_goalY);
    AnimationKeeper::_play(*_m_animationManager, std::move(boom));
}

void TweenLight::_remove() {
    m_tween._remove();
    if (_m_sprite != nullptr) _m_sprite->_setObject(m_sprite);
    m_sprite = nullptr;
    m_totalToDispose = 0;
    AnimationPosition::_remove();
}

}  // namespace morvi::graphics
