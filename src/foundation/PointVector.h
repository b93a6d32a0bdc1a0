#pragma once
// Whole-pixel distance between two points.

namespace morvi::foundation {

class PointVector {
public:
    PointVector() = delete;

    // goalY, then each difference, is cut toward zero before squaring:
    // (0, 0) to (3.9, 4.9) gives 5.
    static double _getDistanceByValues(double startX, double startY, double goalX, double goalY);
};

}  // namespace morvi::foundation
