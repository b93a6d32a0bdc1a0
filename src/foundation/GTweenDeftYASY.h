/*
 * Keeps an integer y with a double alpha and scaleY, copied at construction and only read when
 * applied later.
 */
#pragma once
// Preset of y, alpha, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYASY : public GTweenDeft {
public:
    GTweenDeftYASY(std::int32_t y, double alpha, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
    double m_scaleY;
};

}  // namespace morvi::foundation
