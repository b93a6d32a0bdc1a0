/*
 * Holds y and a vertical scale by value, so a single preset can serve one transform after another.
 */
#pragma once
// Preset of y, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYSY : public GTweenDeft {
public:
    GTweenDeftYSY(std::int32_t y, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_scaleY;
};

}  // namespace morvi::foundation
