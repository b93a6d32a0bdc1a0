#pragma once
// Angles, direction vectors and rectangle tests in screen coordinates (y
// grows downwards). Angles are radians from "up", growing clockwise: 0 up,
// pi/2 right, pi down, 3pi/2 left; the unit vector of angle a is
// (sin a, -cos a).

#include "platform/render/Rect.h"

namespace morvi::foundation {

class MathGeometric {
public:
    MathGeometric() = delete;

    struct Point {
        double x = 0;
        double y = 0;
    };

    // Angles are not normalised.
    static Point _getVectorByAngle(double angle);
    // In 0..2pi, pointing from start to goal; equal points give exactly pi.
    static double _getAngleValues(double startX, double startY, double goalX, double goalY);
    static double _distanceByValues(double x1, double y1, double x2, double y2);
    static double _getT(double start, double end, double current);
    // The bound is included.
    static bool _inTolerance(double a, double b, double tolerance);
    // All four edges count as inside; a negative extent contains nothing.
    static bool _inRectangleFastValues(double pointX, double pointY, const platform::Rect& rectangle);
    // The signed shortest turn in -pi..pi, positive clockwise.
    static double _angleDiferent(double angleTo, double currentAngle);
    // A quarter turn clockwise on the screen: (1, 0) gives (0, 1).
    static Point _getRightNormal(const Point& vector);
};

}  // namespace morvi::foundation
