/*
 * Borrows two sprites of one picture from the pool, animates them separately and gives each back
 * once its alpha drops below zero. The effect removes itself only when both are back.
 */
#include "graphics/animations/AnimationBoomAlien.h"

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

void AnimationBoomAlien::_init() {
    AnimationPosition::_init();
    const auto take = [this](double scale) {
        gstage::GSpriteGstage* s = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS,
                                                         Textures::_byName("fishDirectly_alienLaser2"));
        s->blendMode(platform::BlendMode::Add);
        s->_setScale(scale, scale);
        s->x(m_startX);
        s->y(m_startY);
        return s;
    };
    m_light = take(1.5);
    m_light2 = take(2);
    m_light2->rotation(1.57);
    _m_layer->_addChild(*m_light2);
    _m_layer->_addChild(*m_light);
}

// Alpha is tested before the step, so a beam goes back one update after it passes below zero. From
// alpha 1 the first beam needs about 21 steps and the second about 26, by which time its scale has
// only shrunk from 2 to about 1.22.
void AnimationBoomAlien::_update() {
    if (m_light) {
        if (m_light->alpha() < 0) {
            _m_sprite->_setObject(m_light);
            // Cleared because the sprite belongs to the pool again; the null also marks this beam
            // as finished.
            m_light = nullptr;
        } else {
            m_light->alpha(m_light->alpha() - 0.05);
            m_light->_setScale(m_light->scaleX() + 0.1, m_light->scaleY() + 0.1);
        }
    }
    if (m_light2) {
        if (m_light2->alpha() < 0) {
            _m_sprite->_setObject(m_light2);
            m_light2 = nullptr;
        } else {
            m_light2->alpha(m_light2->alpha() - 0.04);
            m_light2->_setScale(m_light2->scaleX() - 0.03, m_light2->scaleY() - 0.03);
        }
    }
    if (!m_light && !m_light2) _remove();
}

}  // namespace morvi::graphics
