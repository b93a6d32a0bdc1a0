/*
 * Stores a horizontal position and a vertical scale; (5, 0.5) writes x as 5 and scaleY as 0.5.
 */
#pragma once
// Preset of x, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXSY : public GTweenDeft {
public:
    GTweenDeftXSY(std::int32_t x, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_scaleY;
};

}  // namespace morvi::foundation
