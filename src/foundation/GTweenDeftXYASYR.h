/*
 * Declares a preset with two trailing doubles, scaleY and then rotation; swapping them at a call
 * site still compiles, so their order matters.
 */
#pragma once
// Preset of x, y, alpha, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYASYR : public GTweenDeft {
public:
    GTweenDeftXYASYR(std::int32_t x, std::int32_t y, double alpha, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_alpha;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
