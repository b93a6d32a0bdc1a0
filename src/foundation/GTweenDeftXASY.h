/*
 * Pairs a horizontal position with a vertical scale, so the x here says nothing about which axis
 * is being scaled.
 */
#pragma once
// Preset of x, alpha, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXASY : public GTweenDeft {
public:
    GTweenDeftXASY(std::int32_t x, double alpha, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_scaleY;
};

}  // namespace morvi::foundation
