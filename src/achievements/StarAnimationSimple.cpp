/*
 * Creates the flares once, at scale 0 and with fixed directions, and reuses them for every burst:
 * _playAndShow puts them all back at one point, and _update moves them until their life runs out.
 */
#include "achievements/StarAnimationSimple.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"

namespace morvi::achievements {

StarAnimationSimple::StarAnimationSimple() : m_graphics(gui::StaticManager::_getSpriteGUI(gui::LayerConfig::GOLD_BUTTON)) {
    for (std::int32_t k = 0; k < PARTICLES; ++k) {
        Particle& p = m_particles[static_cast<std::size_t>(k)];
        p.sprite = gui::StaticManager::_getSprite(
            graphics::AnimationPicture::_texture(config::BitmapkontextNames::achFare));
        p.sprite->blendMode(platform::BlendMode::Add);
        p.sprite->tint(0xF7DC16);
        // Tenths of a full turn: k = 0 flies straight up (dx 0, dy -1), and k = 5 gives 3.14,
        // almost straight down.
        const double a = k / 10.0 * 6.28;
        p.sprite->rotation(a);
        p.dx = std::sin(a);
        p.dy = -std::cos(a);
        p.sprite->_setScale(0, 0);
        m_graphics->addChild(*p.sprite);
    }
}

StarAnimationSimple::~StarAnimationSimple() {
    for (Particle& p : m_particles) gui::StaticManager::_setSprite(p.sprite);
    gui::StaticManager::_setSpriteGUI(m_graphics);
}

void StarAnimationSimple::_playAndShow(double x, double y) {
    for (Particle& p : m_particles) {
        p.sprite->x(x);
        p.sprite->y(y);
        p.life = LIFE;
        p.speed = 5;
        p.sprite->alpha(1);
        p.sprite->_setScale(2.5, 2.5);
    }
    m_active = true;
}

void StarAnimationSimple::_update() {
    if (!m_active) return;
    bool any = false;
    for (Particle& p : m_particles) {
        if (p.life <= 0) continue;
        p.sprite->x(p.sprite->x() + p.dx * p.speed);
        p.sprite->y(p.sprite->y() + p.dy * p.speed);
        // The speed passes 0 after 50 frames and turns negative, so a flare gets about 127 away,
        // then drifts back and ends 84 from its start.
        p.speed -= 0.1;
        --p.life;
        // Life is lowered first, so the last step gives scale 0 and a finished flare leaves
        // nothing visible behind.
        const double s = static_cast<double>(p.life) / LIFE * 2.5;
        p.sprite->_setScale(s, s);
        any |= p.life > 0;
    }
    if (!any) m_active = false;
}

}  // namespace morvi::achievements
