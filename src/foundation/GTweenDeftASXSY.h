/*
 * Keeps the two scales as separate values, so 2 and 0.5 would widen a target while halving its
 * height.
 */
#pragma once
// Preset of alpha, scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftASXSY : public GTweenDeft {
public:
    GTweenDeftASXSY(double alpha, double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
