#pragma once
// Moves one picture along a straight line with a sideways sine sway. Not an
// animation: its owner steps it and puts it back to the start.

#include "foundation/ITransform.h"
#include "foundation/MathGeometric.h"

namespace morvi::graphics {

class SineParticle {
public:
    // angle: the heading, 0 straight up, growing clockwise.
    explicit SineParticle(double speed = 5, double angle = 0, double diffusion = 20, double amlitudeSpeed = 0.1,
                          double startSingAngle = 0);

    void _init(double posX, double posY, foundation::ITransform* sprite);
    void _reset();
    void _update();

    foundation::ITransform* _sprites = nullptr;  // not owned
    double _currentLength = 0;

private:
    void o_place();

    double m_speed;
    foundation::MathGeometric::Point m_direction;
    foundation::MathGeometric::Point m_directionNormal;
    double m_diffusion;
    double m_amlitudeSpeed;
    double m_singAngle;
    double m_startSingAngle;
    double m_startPosX = 0;
    double m_startPosY = 0;
};

}  // namespace morvi::graphics
