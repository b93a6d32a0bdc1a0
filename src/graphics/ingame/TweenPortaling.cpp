/*
 * Runs in two phases divided by m_fading. While charging, _update steps the auras, adds new ones
 * and raises the progress; reaching 1 calls _fadeOut, which drops the silhouette and throws the
 * flares. After that no aura is started or restarted, and the one that finishes last takes the
 * container and the whole effect with it.
 */
#include "graphics/ingame/TweenPortaling.h"

#include <cmath>
#include <numbers>

#include "graphics/Textures.h"
#include "graphics/ingame/PortalFlare.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

using gstage::LayerDepthConfiguration;

void TweenPortaling::_init() {
    AnimationPosition::_init();
    m_container = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS_EFFECTS, nullptr);
    m_container->x(m_startX);
    m_container->y(m_startY);
    m_silhouette = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName("boostMinesOn"));
    m_silhouette->alpha(0);
    m_silhouette->x(m_startX);
    m_silhouette->y(m_startY);
    _m_layer->_addChild(*m_silhouette);
    _m_layer->_addChild(*m_container);
}

void TweenPortaling::o_startAura() {
    gstage::GSpriteGstage* aura =
        _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName("pressureWave"));
    aura->blendMode(platform::BlendMode::Add);
    aura->_setScale(1.5 * m_scaleFactor, 1.5 * m_scaleFactor);
    aura->alpha(0);
    m_container->addChild(*aura);
    m_auras.push_back({aura, 0});
}

void TweenPortaling::o_stepAuras() {
    // One 44-frame cycle: shrink from 2.25 to 0.75 with a small turn, 15
    // frames fading in, 29 easing out.
    for (std::size_t i = 0; i < m_auras.size();) {
        Aura& a = m_auras[i];
        ++a.time;
        const double t = static_cast<double>(a.time) / CYCLE;
        const double s = 1.5 * m_scaleFactor + (0.5 * m_scaleFactor - 1.5 * m_scaleFactor) * t;
        a.sprite->_setScale(s, s);
        a.sprite->rotation(0.1 * t);
        // Alpha reaches 1 at frame 15, then follows a quarter cosine: about 0.69 at frame 30 and 0
        // at frame 44, so the restart is not seen as a jump.
        if (a.time <= 15) a.sprite->alpha(a.time / 15.0);
        else a.sprite->alpha(1 - (1 - std::cos((a.time - 15) / 29.0 * std::numbers::pi / 2)));
        if (a.time < CYCLE) {
            ++i;
            continue;
        }
        // While charging, a finished aura is reused from frame 0 and not returned to the pool.
        if (!m_fading) {
            a.time = 0;
            a.sprite->moveToFront();
            ++i;
            continue;
        }
        _m_sprite->_setObject(a.sprite);
        // The index stays put after an erase, because the next aura moves into this slot.
        m_auras.erase(m_auras.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_auras.empty()) {
            _m_sprite->_setObject(m_container);
            m_container = nullptr;
            _remove();
            return;
        }
    }
}

void TweenPortaling::_update() {
    if (!m_container) return;
    o_stepAuras();
    // o_stepAuras may just have ended the effect and cleared the container, so it is checked again
    // before anything is added to it.
    if (!m_container) return;
    // Auras start at counts 0, 10, 20 and 30; from then on the limit of four holds.
    if (m_counter % 10 == 0 && m_auras.size() < 4 && !m_fading) o_startAura();
    ++m_counter;
    if (!m_fading) _setProgress(static_cast<double>(m_counter) / m_totalTime);
}

void TweenPortaling::_setProgress(double progress) {
    if (!m_silhouette) return;
    m_silhouette->red(1 + 2 * progress);
    m_silhouette->green(1 + progress / 3);
    m_silhouette->blue(1 + progress / 3);
    m_silhouette->alpha(progress);
    // At progress 1 red stands at 3 and green and blue at about 1.33. _fadeOut clears
    // m_silhouette, so later progress calls return early.
    if (progress >= 1) _fadeOut();
}

void TweenPortaling::_fadeOut() {
    if (m_fading) return;
    if (m_silhouette) _m_sprite->_setObject(m_silhouette);
    m_silhouette = nullptr;
    m_fading = true;
    for (int i = 0; i < 2; ++i) PortalFlare::_start(*_m_sprite, *_m_layer, *_m_tween, m_startX, m_startY, 10, 5);
}

}  // namespace morvi::graphics
