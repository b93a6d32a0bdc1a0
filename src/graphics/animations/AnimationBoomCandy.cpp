/*
 * Shrinks and spins one pooled sprite until its scale turns negative, then returns it and removes
 * the effect. A subclass changes the look through o_picture alone.
 */
#include "graphics/animations/AnimationBoomCandy.h"

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

gstage::GSpriteGstage* AnimationBoomCandy::o_picture() {
    return _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS, Textures::_byName("fishCross4_candy"));
}

void AnimationBoomCandy::_init() {
    AnimationPosition::_init();
    m_light = o_picture();
    m_light->x(m_startX);
    m_light->y(m_startY);
    _m_layer->_addChild(*m_light);
}

void AnimationBoomCandy::_update() {
    if (!m_light) return;
    m_light->_setScale(m_light->scaleX() - 0.06, m_light->scaleY() - 0.06);
    m_light->rotation(m_light->rotation() + m_iterRotator);
    // The turn per update grows by a quarter: 0.25, 0.3125, then about 0.39.
    m_iterRotator *= 1.25;
    // From scale 1, steps of 0.06 leave 0.04 after 16 updates and go negative on the 17th.
    if (m_light->scaleX() < 0 || m_light->scaleY() < 0) {
        _m_sprite->_setObject(m_light);
        m_light = nullptr;
        _remove();
    }
}

}  // namespace morvi::graphics
