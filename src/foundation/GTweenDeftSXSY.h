/*
 * Scales both axes independently; uniform scaling needs the same number twice, for example 1.5 and
 * 1.5.
 */
#pragma once
// Preset of scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftSXSY : public GTweenDeft {
public:
    GTweenDeftSXSY(double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
