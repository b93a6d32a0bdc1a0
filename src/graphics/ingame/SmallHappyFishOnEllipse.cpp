/*
 * Replaces only the movement step; the inherited _update still animates the parts. Here _startX
 * and _startY are the centre of the path, not its beginning.
 */
#include "graphics/ingame/SmallHappyFishOnEllipse.h"

#include <cmath>

#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationRandom.h"

namespace morvi::graphics {

SmallHappyFishOnEllipse::SmallHappyFishOnEllipse() {
    m_ellipseX = 0.5 + AnimationRandom::_random() * 0.5;
    m_ellipseY = 0.5 + AnimationRandom::_random() * 0.5;
    m_angle = AnimationRandom::_random() * 6;
    _prevPositionX = 0;
    _prevPositionY = 0;
}

void SmallHappyFishOnEllipse::o_updateMove() {
    // Angle 0 lies straight above the centre and a quarter turn lies to its right. The random
    // factors flatten each axis separately.
    const double x = std::sin(m_angle) * _circleRadius * m_ellipseX + _startX;
    const double y = -std::cos(m_angle) * _circleRadius * m_ellipseY + _startY;
    m_fish->x(x);
    m_fish->y(y);
    if (x != _prevPositionX && y != _prevPositionY)
        m_fish->rotation(foundation::MathGeometric::_getAngleValues(_prevPositionX, _prevPositionY, x, y));
    _prevPositionX = x;
    _prevPositionY = y;
    m_angle += _speed;
}

}  // namespace morvi::graphics
