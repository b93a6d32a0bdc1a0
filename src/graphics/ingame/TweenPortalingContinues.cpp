/*
 * Has no end of its own: _update keeps adding auras until _fadeOut sets m_fading, and the
 * remaining ones then play out. Both methods finish through o_endIfDone, so the container is
 * returned once, whichever of them finds the last condition met.
 */
#include "graphics/ingame/TweenPortalingContinues.h"

#include <cmath>
#include <numbers>

#include "graphics/Textures.h"
#include "graphics/ingame/PortalFlare.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

using gstage::LayerDepthConfiguration;

void TweenPortalingContinues::_init() {
    AnimationPosition::_init();
    m_container = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS_EFFECTS, nullptr);
    m_container->x(m_startX);
    m_container->y(m_startY);
    _m_layer->_addChild(*m_container);
}

void TweenPortalingContinues::_update() {
    if (!m_container) return;
    // Each aura grows from 1 to 2 and fades once over 30 frames, easing out.
    for (std::size_t i = 0; i < m_auras.size();) {
        Aura& a = m_auras[i];
        ++a.time;
        // A quarter sine, quick at first: at frame 15 e is about 0.71, giving alpha 0.29 and scale
        // 1.71.
        const double e = std::sin(static_cast<double>(a.time) / AURA_TIME * std::numbers::pi / 2);
        a.sprite->alpha(1 - e);
        a.sprite->_setScale(1 + e, 1 + e);
        if (a.time < AURA_TIME) {
            ++i;
            continue;
        }
        _m_sprite->_setObject(a.sprite);
        m_auras.erase(m_auras.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Has to follow the loop, which may just have removed the last aura. If the effect ends here,
    // the null container stops the rest of this update.
    o_endIfDone();
    if (!m_container) return;
    // An aura lives 30 frames and a new one comes every 12, so at most three overlap.
    if (m_counter % 12 == 0 && !m_fading) {
        gstage::GSpriteGstage* aura =
            _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName("pressureWave"));
        aura->blendMode(platform::BlendMode::Add);
        m_container->addChild(*aura);
        m_auras.push_back({aura, 0});
    }
    ++m_counter;
}

void TweenPortalingContinues::_fadeOut() {
    if (m_fading || !m_container) return;
    m_fading = true;
    for (int i = 0; i < 2; ++i) PortalFlare::_start(*_m_sprite, *_m_layer, *_m_tween, m_startX, m_startY, 20, 10);
    // Ends the effect at once if no aura is alive, as before the first _update; otherwise a later
    // _update does it.
    o_endIfDone();
}

void TweenPortalingContinues::o_endIfDone() {
    if (!m_fading || !m_auras.empty() || !m_container) return;
    _m_sprite->_setObject(m_container);
    m_container = nullptr;
    _remove();
}

}  // namespace morvi::graphics
