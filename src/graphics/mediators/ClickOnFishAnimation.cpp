/*
 * Takes two additive sprites from the pool at the start, changes their alpha and scale by fixed
 * steps on each update, and gives each back once its alpha is zero or below. The animation itself
 * ends through _remove, which does nothing while either sprite is still held.
 */
#include "graphics/mediators/ClickOnFishAnimation.h"

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

ClickOnFishAnimation::ClickOnFishAnimation() : m_steps{2, 0.8, 0xFFFFFF, -0.1, 0.07, -0.08, 0.08} {}

void ClickOnFishAnimation::_init() {
    const auto take = [this](const char* picture, double scale) {
        gstage::GSpriteGstage* light =
            _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName(picture));
        light->_setScale(scale, scale);
        light->blendMode(platform::BlendMode::Add);
        if (m_steps.tint != 0xFFFFFF) light->_setColor(m_steps.tint);
        light->x(m_startX);
        light->y(m_startY);
        return light;
    };
    m_light1 = take("bigFlareSmall", m_steps.light1Scale);
    m_light2 = take("clickArea", m_steps.light2Scale);
    _m_layer->_addChild(*m_light1);
    _m_layer->_addChild(*m_light2);
    AnimationPosition::_init();
}

// With a step of -0.08 and a start at alpha 1, the twelfth call leaves 0.04 and the thirteenth
// gives the light back. The pointer is cleared through the reference, so a light cannot be
// returned twice.
bool ClickOnFishAnimation::o_step(gstage::GSpriteGstage*& light, double alpha, double scale) {
    if (!light) return false;
    light->alpha(light->alpha() + alpha);
    light->_setScale(light->scaleX() + scale, light->scaleY() + scale);
    if (light->alpha() > 0) return true;
    _m_sprite->_setObject(light);
    light = nullptr;
    return false;
}

void ClickOnFishAnimation::_update() {
    const bool had2 = m_light2 != nullptr;
    // had2 limits the _remove call to the frame in which the light goes.
    if (!o_step(m_light2, m_steps.light2Alpha, m_steps.light2Scale2) && had2) _remove();
    if (removed()) return;
    const bool had1 = m_light1 != nullptr;
    if (!o_step(m_light1, m_steps.light1Alpha, m_steps.light1Scale2) && had1) _remove();
}

void ClickOnFishAnimation::_remove() {
    if (m_light1 || m_light2 || removed()) return;
    AnimationPosition::_remove();
}

}  // namespace morvi::graphics
