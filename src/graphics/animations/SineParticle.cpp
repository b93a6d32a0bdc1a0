/*
 * Computes a swaying path from two running values: the length travelled along a fixed direction
 * and the angle of a sine across it. The owner gives the start and the picture with _init, then
 * steps with _update and rewinds with _reset.
 */
#include "graphics/animations/SineParticle.h"

#include <cmath>

namespace morvi::graphics {

using foundation::MathGeometric;

SineParticle::SineParticle(double speed, double angle, double diffusion, double amlitudeSpeed, double startSingAngle)
    : m_speed(speed),
      m_direction(MathGeometric::_getVectorByAngle(angle)),
      m_directionNormal(MathGeometric::_getRightNormal(m_direction)),
      m_diffusion(diffusion),
      m_amlitudeSpeed(amlitudeSpeed),
      m_singAngle(startSingAngle),
      m_startSingAngle(startSingAngle) {}

// Stores the start without moving the picture or clearing the progress; _reset does both.
void SineParticle::_init(double posX, double posY, foundation::ITransform* sprite) {
    m_startPosX = posX;
    m_startPosY = posY;
    _sprites = sprite;
}

void SineParticle::_reset() {
    _currentLength = 0;
    m_singAngle = m_startSingAngle;
    if (_sprites != nullptr) {
        _sprites->x(m_startPosX);
        _sprites->y(m_startPosY);
    }
}

void SineParticle::_update() {
    _currentLength += m_speed;
    m_singAngle += m_amlitudeSpeed;
    o_place();
}

void SineParticle::o_place() {
    if (_sprites == nullptr) return;
    // With the defaults, the first update gives a length of 5 and a sway of sin(0.1) * 20, about
    // 2.
    const double sway = std::sin(m_singAngle) * m_diffusion;
    _sprites->x(m_startPosX + m_direction.x * _currentLength + m_directionNormal.x * sway);
    _sprites->y(m_startPosY + m_direction.y * _currentLength + m_directionNormal.y * sway);
}

}  // namespace morvi::graphics
