/*
 * Keeps a position and a horizontal scale by value, with no reference to the transform that will
 * later receive them.
 */
#pragma once
// Preset of x, y, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYSX : public GTweenDeft {
public:
    GTweenDeftXYSX(std::int32_t x, std::int32_t y, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_scaleX;
};

}  // namespace morvi::foundation
