/*
 * Seeds, moves and retires four lists of particles that share one parent node. The show methods
 * fill the lists at once or through timers, and _update advances them by a frame; a burst particle
 * that expires there may spawn sparks and a sparkle into two further lists. A particle gets its
 * sprite in o_particle and gives it back in o_remove, so both must stay in step. Without _update
 * nothing moves or expires.
 */
#include "mainMenu/FireWorks.h"

#include <algorithm>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"

namespace morvi::mainMenu {

using config::BitmapkontextNames;
using graphics::AnimationRandom;
using gui::StaticManager;

namespace {

double random() { return AnimationRandom::_random(); }

void place(gstage::OncePartice& p) {
    p._sprite->x(p._sprite->x() + p._vector->x * p._speed);
    p._sprite->y(p._sprite->y() + p._vector->y * p._speed);
}

void scale(gstage::OncePartice& p, double s) { p._sprite->_setScale(s, s); }

}  // namespace

FireWorks::FireWorks(platform::Runtime& runtime)
    : m_runtime(runtime), m_graphics(StaticManager::_getSpriteGUI(gui::LayerConfig::GOLD_BUTTON)) {}

FireWorks::~FireWorks() {
    // Pending callbacks capture this, so they are cancelled before anything they would touch goes
    // away.
    for (platform::TimerId id : m_timers) m_runtime.clearTimeout(id);
    for (auto* list : {&m_particles, &m_redParticles, &m_sparkleParticles, &m_forceParticles})
        while (!list->empty()) o_remove(*list, list->size() - 1);
    // Handed back last, after the particle sprites that were added to it.
    StaticManager::_setSpriteGUI(m_graphics);
}

FireWorks::Spread FireWorks::o_spread(double posX, double posY) const {
    Spread s{};
    // For random() between 0 and 1 the start lies within 20 of posX and 10 of posY: posX 100 with
    // 0.25 gives 100 + 10 - 20 = 90.
    s.x = std::trunc(posX + random() * 40 - 20);
    s.y = std::trunc(posY + random() * 20 - 10);
    // Whole radians, on purpose: the particles of one trigger leave all around.
    s.angle = std::trunc(random() * 45 - 22.5);
    return s;
}

// The caller must put the result into one of the lists, since only o_remove returns its sprite.
// Both life fields start equal, so a size computed from their ratio shrinks from full towards
// zero.
gstage::OncePartice FireWorks::o_particle(double x, double y, double alpha, std::uint32_t tint, std::int32_t life,
                                          double speed, double angle, bool forceSprite) {
    gstage::OncePartice p;
    p._sprite = StaticManager::_getSprite(graphics::AnimationPicture::_texture(
        forceSprite ? BitmapkontextNames::achLight : BitmapkontextNames::starSmall));
    p._sprite->blendMode(platform::BlendMode::Add);
    p._sprite->alpha(alpha);
    p._sprite->tint(tint);
    p._sprite->x(x);
    p._sprite->y(y);
    const foundation::MathGeometric::Point v = foundation::MathGeometric::_getVectorByAngle(angle);
    p._vector = gstage::OncePartice::Point{v.x, v.y};
    p._speed = speed;
    p._lifeCurrent = life;
    p._lifeTotal = life;
    m_graphics->addChild(*p._sprite);
    return p;
}

void FireWorks::o_generateParticle(double posX, double posY, double angle, std::uint32_t color) {
    // A life counts _update calls, not time: random() at 0.5 gives 10 + 10 = 20 frames.
    const std::int32_t life = 10 + static_cast<std::int32_t>(random() * 20);
    gstage::OncePartice p = o_particle(posX, posY, 0.5, color, life, 10, angle, false);
    p._color = color;
    scale(p, 2.5);
    m_particles.push_back(p);
}

void FireWorks::generateForceParticle(double posX, double posY, double angle, std::uint32_t color) {
    const std::int32_t life = 40 + static_cast<std::int32_t>(random() * 20);
    gstage::OncePartice p = o_particle(posX, posY, 1, color, life, 10, angle, true);
    p._color = color;
    p._sprite->rotation(angle);
    scale(p, 1.5);
    m_forceParticles.push_back(p);
}

// The spark takes the orange tint 0xFF6600, starts within 5 of the parent on each axis and joins
// m_redParticles.
void FireWorks::_spawnGreenParticle(const gstage::OncePartice& parent) {
    const double x = parent._sprite->x() + random() * 10 - 5;
    const double y = parent._sprite->y() + random() * 10 - 5;
    gstage::OncePartice p = o_particle(x, y, 0.8, 0xFF6600, 15, 5, random() * 360, false);
    scale(p, 0.5);
    m_redParticles.push_back(p);
}

void FireWorks::_spawnSparkleParticle(const gstage::OncePartice& parent) {
    const double x = parent._sprite->x() + random() * 10 - 5;
    const double y = parent._sprite->y() + random() * 10 - 5;
    const double speed = (1 + random() * 2) / 3;
    gstage::OncePartice p = o_particle(x, y, 1, 0xFFFFFF, 90, speed, 0, false);
    // Not a unit vector: it sets off sideways and falls, faster and faster.
    const double vx = random() * 4 - 2;
    const double vy = 5 + random() * 3;
    p._vector = gstage::OncePartice::Point{vx, vy};
    scale(p, 1);
    m_sparkleParticles.push_back(p);
}

void FireWorks::_showForce(double posX, double posY) {
    for (std::int32_t i = 0; i < FORCE_PARTICLES; ++i) {
        const Spread s = o_spread(posX, posY);
        generateForceParticle(s.x, s.y, s.angle, FORCE_COLOR);
    }
}

void FireWorks::_showFireworks(bool soft, double posX, double posY) {
    if (!soft) return _showForce(posX, posY);
    for (std::int32_t i = 0; i < BURST_AT_ONCE; ++i) {
        const Spread s = o_spread(posX, posY);
        o_generateParticle(s.x, s.y, s.angle, BURST_COLOR);
    }
    for (std::int32_t i = 0; i < BURST_DELAYED; ++i) {
        // Position and angle are drawn now, not when the timer fires, so the late particles still
        // belong to this trigger.
        const Spread s = o_spread(posX, posY);
        const double delay = 300 + random() * 700;
        // The callback must know its own id to drop it from m_timers, but the id exists only once
        // setTimeout has returned. The shared holder lets it be filled in after the lambda is
        // made.
        auto id = std::make_shared<platform::TimerId>(0);
        *id = m_runtime.setTimeout(delay, [this, s, id] {
            m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), *id), m_timers.end());
            o_generateParticle(s.x, s.y, s.angle, BURST_COLOR);
        });
        m_timers.push_back(*id);
    }
}

// The index must be valid. The order of the list changes, which the backward loops in _update
// allow for: removing entry 1 of 4 puts entry 3 into its place, and that one has already had its
// step.
void FireWorks::o_remove(std::vector<gstage::OncePartice>& list, std::size_t index) {
    StaticManager::_setSprite(list[index]._sprite);
    list[index] = list.back();
    list.pop_back();
}

// The burst list runs before the sparks and sparkles, so what an expiring particle spawns takes
// its first step in the same frame.
void FireWorks::_update() {
    for (std::size_t i = m_forceParticles.size(); i-- > 0;) {
        gstage::OncePartice& p = m_forceParticles[i];
        place(p);
        p._speed -= 0.1;
        --p._lifeCurrent;
        // A ray with a total life of 40 has 20 left after 20 frames and is drawn at 20 / 40 * 1.5
        // = 0.75; in its last frame the scale reaches 0.
        scale(p, static_cast<double>(p._lifeCurrent) / p._lifeTotal * 1.5);
        if (p._lifeCurrent <= 0) o_remove(m_forceParticles, i);
    }
    for (std::size_t i = m_particles.size(); i-- > 0;) {
        gstage::OncePartice& p = m_particles[i];
        place(p);
        p._speed -= 0.1;
        --p._lifeCurrent;
        scale(p, static_cast<double>(p._lifeCurrent) / p._lifeTotal * 2.5);
        if (p._lifeCurrent > 0) continue;
        // Only a draw above 0.5 scatters the particle. The spawns read the parent sprite's
        // position, so o_remove has to wait until they are done.
        if (random() * 10 > 5) {
            const gstage::OncePartice parent = p;
            for (int k = 0; k < 10; ++k) _spawnGreenParticle(parent);
            _spawnSparkleParticle(parent);
        }
        o_remove(m_particles, i);
    }
    for (std::size_t i = m_redParticles.size(); i-- > 0;) {
        gstage::OncePartice& p = m_redParticles[i];
        place(p);
        p._speed -= 0.2;
        --p._lifeCurrent;
        // Divided by 30 although a spark lives 15 frames: it starts at scale 0.5, which is 15 /
        // 30, and shrinks on from there without a jump.
        scale(p, p._lifeCurrent / 30.0);
        if (p._lifeCurrent <= 0) o_remove(m_redParticles, i);
    }
    for (std::size_t i = m_sparkleParticles.size(); i-- > 0;) {
        gstage::OncePartice& p = m_sparkleParticles[i];
        place(p);
        p._vector->y += 0.1;
        // Sideways motion fades in steps of 0.1 and is left alone once within 0.1 of zero, so it
        // cannot flip back and forth: 0.25 becomes 0.15, then 0.05, and stays.
        if (p._vector->x > 0.1) p._vector->x -= 0.1;
        else if (p._vector->x < -0.1) p._vector->x += 0.1;
        // Scaled before the life drops, unlike the other lists, so the first frame shows full size
        // and the last 1 / 90.
        scale(p, p._lifeCurrent / 90.0);
        --p._lifeCurrent;
        if (p._lifeCurrent <= 0) o_remove(m_sparkleParticles, i);
    }
}

}  // namespace morvi::mainMenu
