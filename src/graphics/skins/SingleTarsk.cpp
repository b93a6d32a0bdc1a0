/*
 * Animates one bubble in two phases told apart by the sprite's alpha: below 1 it grows in place,
 * at 1 the sine particle moves it. The speed passed in also decides its size and texture. The
 * sprite is borrowed from the static manager, so the owner must call _dispose to hand it back.
 */
#include "graphics/skins/SingleTarsk.h"

#include <cmath>

#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

namespace {
constexpr double kSmall = 0.4666666666666667;
double effective(double speed) { return speed + 0.3; }
}  // namespace

SingleTarsk::SingleTarsk(double startX, double startY, double speed, double length)
    : m_sineParticle(effective(speed), 0, 20, 0.02, 0), m_startX(startX), m_startY(startY), m_length(length) {
    const double v = effective(speed);
    // Speed 0.1 gives v 0.4, so the small texture at scale 0.867; speed 0.5 gives v 0.8, so the
    // normal texture at scale 0.8.
    const bool small = v < kSmall;
    m_sprite = gui::StaticManager::_getSprite(Textures::_byName(small ? "bubblesSmallMenu" : "bubblesMenu"));
    m_scaleOffset = small ? v + kSmall : v;
    m_sineTime = AnimationRandom::_random() * 3.14;
    m_aplitudeSpeed = 0.04 + AnimationRandom::_random() * 0.12;
    m_sineParticle._init(startX, startY, m_sprite);
    o_reset();
}

void SingleTarsk::o_reset() {
    m_sprite->alpha(0);
    m_sprite->_setScale(0.5 * m_scaleOffset, 0.5 * m_scaleOffset);
    m_time = 0;
    m_sineParticle._reset();
}

void SingleTarsk::_update() {
    if (!m_sprite) return;
    if (m_sprite->alpha() == 1) {
        m_sineTime += m_aplitudeSpeed;
        // The fmod keeps the sine on its positive half wave, so the height swings between 0.8 and
        // 1 of full scale.
        m_sprite->scaleY((0.8 + std::sin(std::fmod(m_sineTime, 3.14)) * 0.2) * m_scaleOffset);
        m_sprite->scaleX(m_scaleOffset);
        m_sineParticle._update();
    } else {
        // m_time runs from 0 to 60, and 60 / 60 is exactly 1, which the comparison above relies on
        // to end the growth.
        m_sprite->alpha(m_time / 60);
        m_sprite->_setScale(m_time / 60 * m_scaleOffset, m_time / 60 * m_scaleOffset);
        m_time += 1;
    }
    if (m_sineParticle._currentLength > m_length) o_reset();
}

void SingleTarsk::_dispose() {
    if (!m_sprite) return;
    gui::StaticManager::_setSprite(m_sprite);
    m_sineParticle._sprites = nullptr;
    m_sprite = nullptr;
}

}  // namespace morvi::graphics
