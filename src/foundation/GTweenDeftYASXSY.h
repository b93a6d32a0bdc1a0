/*
 * Stores both scale factors separately along with y and alpha, so a transform can be scaled
 * differently on each axis.
 */
#pragma once
// Preset of y, alpha, scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYASXSY : public GTweenDeft {
public:
    GTweenDeftYASXSY(std::int32_t y, double alpha, double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
