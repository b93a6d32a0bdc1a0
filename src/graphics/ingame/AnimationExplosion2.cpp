/*
 * Fades and swells one additive light from the pool, and that light alone decides the end: once
 * its alpha is below zero, _update calls _remove. _init needs the pool and the layer in place.
 */
#include "graphics/ingame/AnimationExplosion2.h"

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

void AnimationExplosion2::_init() {
    AnimationPosition::_init();
    m_light = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName("implosionLight"));
    m_light->blendMode(platform::BlendMode::Add);
    m_light->_setScale(2, 2);
    m_light->rotation(1.57);
    m_light->x(m_startX);
    m_light->y(m_startY);
    _m_layer->_addChild(*m_light);
}

void AnimationExplosion2::_update() {
    if (!m_light) return;
    if (m_light->alpha() < 0) {
        _remove();
        return;
    }
    // From alpha 1 the value passes zero on the 12th update, at scale 4.16, and the next update
    // removes the light.
    m_light->alpha(m_light->alpha() - 0.09);
    m_light->_setScale(m_light->scaleX() + 0.18, m_light->scaleY() + 0.18);
}

void AnimationExplosion2::_remove() {
    if (m_light && _m_sprite) _m_sprite->_setObject(m_light);
    m_light = nullptr;
    AnimationPosition::_remove();
}

}  // namespace morvi::graphics
