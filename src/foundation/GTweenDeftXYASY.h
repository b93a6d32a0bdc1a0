/*
 * Pairs integer coordinates with double alpha and scaleY; a fractional position passed to the
 * constructor would be converted to an integer.
 */
#pragma once
// Preset of x, y, alpha, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYASY : public GTweenDeft {
public:
    GTweenDeftXYASY(std::int32_t x, std::int32_t y, double alpha, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_alpha;
    double m_scaleY;
};

}  // namespace morvi::foundation
