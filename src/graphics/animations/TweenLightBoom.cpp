/*
 * Shows one of two burst pictures at the given point, with a random turn, and swells and fades it
 * over 30 updates. _init must run before _update, which uses the picture without a null test.
 */
#include "graphics/animations/TweenLightBoom.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

void TweenLightBoom::_init() {
    AnimationPosition::_init();
    const auto id = AnimationRandom::_random() > 0.5 ? config::BitmapkontextNames::teslaBoom1
                                                     : config::BitmapkontextNames::teslaBoom2;
    m_teslaLine1 = AnimationPicture::_take(*_m_sprite, gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS, id,
                                           platform::BlendMode::Add);
    m_teslaLine1->rotation(AnimationRandom::_random() * 6);
    m_teslaLine1->x(m_startX);
    m_teslaLine1->y(m_startY);
    _m_layer->_addChild(*m_teslaLine1);
}

void TweenLightBoom::_update() {
    const double t = static_cast<double>(m_current) / m_total;
    m_teslaLine1->alpha(1 - t);
    // Halfway, at t = 0.5, alpha is 0.5 and the scale about 1.35; the growth levels off near 1.5.
    const double scale = 1 + std::sin(t * 3.14 / 2) * 0.5;
    m_teslaLine1->_setScale(scale, scale);
    if (++m_current >= m_total) {
        // The class has no _remove of its own, so the picture is given back here before the
        // animation ends.
        _m_sprite->_setObject(m_teslaLine1);
        m_teslaLine1 = nullptr;
        _remove();
    }
}

}  // namespace morvi::graphics
