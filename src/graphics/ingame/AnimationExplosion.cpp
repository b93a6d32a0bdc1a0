/*
 * _init places one additive light on the start point, _update fades and swells it while the hold
 * runs down, and _remove returns the light, ends the animation and then runs the callback. _init
 * needs the sprite pool and the layer in place.
 */
#include "graphics/ingame/AnimationExplosion.h"

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

void AnimationExplosion::_init() {
    AnimationPosition::_init();
    m_light = _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName("bigFlareSmall"));
    m_light->blendMode(platform::BlendMode::Add);
    m_light->_setScale(2, 2);
    m_light->rotation(1.57);
    m_light->x(m_startX);
    m_light->y(m_startY);
    _m_layer->_addChild(*m_light);
}

void AnimationExplosion::_update() {
    --_timeCallBack;
    if (m_light && m_light->alpha() < 0) {
        _m_sprite->_setObject(m_light);
        m_light = nullptr;
    } else if (m_light) {
        m_light->alpha(m_light->alpha() - 0.1);
        m_light->_setScale(m_light->scaleX() + 0.2, m_light->scaleY() + 0.2);
    }
    // The fade and the hold run side by side, and the longer one decides when the animation ends.
    if (!m_light && _timeCallBack <= 0) {
        _remove();
        return;
    }
    --_timeCallBack;
}

void AnimationExplosion::_remove() {
    if (m_light && _m_sprite) _m_sprite->_setObject(m_light);
    m_light = nullptr;
    // Taken out first: the callback may start what comes next.
    std::function<void()> completed = std::move(_callbacCompleted);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; a second
    // _remove then calls nothing.
    _callbacCompleted = nullptr;
    AnimationPosition::_remove();
    if (completed) completed();
}

}  // namespace morvi::graphics
