/*
 * Swells one pooled sprite at a steady rate while random steps fade it, so its lifetime varies
 * from burst to burst.
 */
#include "graphics/animations/AnimationBoomTechnic.h"

#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

void AnimationBoomTechnic::_init() {
    AnimationPosition::_init();
    m_light = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS, Textures::_byName("generatorTeslaLight"));
    m_light->blendMode(platform::BlendMode::Add);
    // Random angle and offset keep bursts at the same spot from looking identical.
    m_light->rotation(AnimationRandom::_random() * 6);
    m_light->x(m_startX + AnimationRandom::_random() * 10);
    m_light->y(m_startY + AnimationRandom::_random() * 10);
    _m_layer->_addChild(*m_light);
}

void AnimationBoomTechnic::_update() {
    if (!m_light) return;
    // A new draw each update: 0.5 would take off 0.065, while a draw of 0 still takes 0.015.
    m_light->alpha(m_light->alpha() - (0.015 + AnimationRandom::_random() * 0.1));
    m_light->_setScale(m_light->scaleX() + 0.1, m_light->scaleY() + 0.1);
    if (m_light->alpha() < 0) {
        // The sprite goes back to the pool before the effect removes itself, and the null pointer
        // makes a further update do nothing.
        _m_sprite->_setObject(m_light);
        m_light = nullptr;
        _remove();
    }
}

}  // namespace morvi::graphics
