/*
 * Keeps position and scale as separate numbers: (10, 2) writes x as 10, not as 20.
 */
#pragma once
// Preset of x, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXSX : public GTweenDeft {
public:
    GTweenDeftXSX(std::int32_t x, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_scaleX;
};

}  // namespace morvi::foundation
