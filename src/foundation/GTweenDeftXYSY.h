/*
 * Keeps a position and a vertical scale, both fixed at construction because the class offers no
 * way to change them.
 */
#pragma once
// Preset of x, y, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYSY : public GTweenDeft {
public:
    GTweenDeftXYSY(std::int32_t x, std::int32_t y, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_scaleY;
};

}  // namespace morvi::foundation
