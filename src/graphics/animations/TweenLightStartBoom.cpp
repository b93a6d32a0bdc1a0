/*
 * Plays a flash and a glow at one point, each with its own lifetime. _update fades them
 * independently, gives each back when it is done and nulls its pointer; the animation removes
 * itself when both pointers are null.
 */
#include "graphics/animations/TweenLightStartBoom.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

TweenLightStartBoom::TweenLightStartBoom(std::int32_t layer)
    : m_layer(layer == -1 ? gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS : layer) {}

void TweenLightStartBoom::_init() {
    AnimationPosition::_init();
    m_teslaShape2 = AnimationPicture::_take(*_m_sprite, m_layer, config::BitmapkontextNames::teslaBoom1,
                                            platform::BlendMode::Add);
    m_teslaShape2->rotation(AnimationRandom::_random() * 6);
    m_teslaShape2->x(m_startX);
    m_teslaShape2->y(m_startY);
    m_light = AnimationPicture::_take(*_m_sprite, m_layer, config::BitmapkontextNames::generatorTeslaLight,
                                      platform::BlendMode::Add);
    // About a quarter turn, in radians.
    m_light->rotation(1.57);
    m_light->_setScale(2.5, 2.5);
    m_light->x(m_startX);
    m_light->y(m_startY);
    _m_layer->_addChild(*m_teslaShape2);
    _m_layer->_addChild(*m_light);
}

void TweenLightStartBoom::_update() {
    if (m_light != nullptr) {
        // From full alpha the glow takes about 50 updates to drop below zero, by which time its
        // scale has gone from 2.5 to about 2. It is given back on the update after that.
        if (m_light->alpha() >= 0) {
            m_light->alpha(m_light->alpha() - 0.02);
            m_light->_setScale(m_light->scaleX() - 0.01, m_light->scaleY() - 0.01);
        } else {
            _m_sprite->_setObject(m_light);
            m_light = nullptr;
        }
    }
    if (m_teslaShape2 != nullptr) {
        // Equality is enough because m_current starts at 0 and grows by one per update. Values 0
        // to 29 draw the flash and 30 gives it back.
        if (m_current != m_total) {
            const double t = static_cast<double>(m_current) / m_total;
            m_teslaShape2->alpha(1 - t);
            // Swells from 1.5 towards 2; at t = 0.5 it is about 1.85.
            const double scale = 1.5 + std::sin(t * 3.14 / 2) * 0.5;
            m_teslaShape2->_setScale(scale, scale);
        } else {
            _m_sprite->_setObject(m_teslaShape2);
            m_teslaShape2 = nullptr;
        }
    }
    // Keeps counting after the flash has gone, while the glow finishes.
    ++m_current;
    if (m_light == nullptr && m_teslaShape2 == nullptr) _remove();
}

}  // namespace morvi::graphics
