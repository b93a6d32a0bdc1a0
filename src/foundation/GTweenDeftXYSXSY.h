/*
 * Declares a preset with a separate double for each scale axis; scaleX comes first in both the
 * constructor and the fields.
 */
#pragma once
// Preset of x, y, scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYSXSY : public GTweenDeft {
public:
    GTweenDeftXYSXSY(std::int32_t x, std::int32_t y, double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
