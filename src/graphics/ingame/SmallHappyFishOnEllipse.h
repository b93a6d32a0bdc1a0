#pragma once
// A small fish circling a centre on an ellipse of its own, facing its way.

#include "graphics/ingame/SmallHappyFish.h"

namespace morvi::graphics {

class SmallHappyFishOnEllipse : public SmallHappyFish {
public:
    SmallHappyFishOnEllipse();

    double _circleRadius = 50;
    // Radians per update; positive turns clockwise on screen.
    double _speed = 0.01;

protected:
    void o_updateMove() override;

private:
    double m_ellipseX;
    double m_ellipseY;
    double m_angle;
};

}  // namespace morvi::graphics
