/*
 * Holds a whole-number position; both coordinates share one integer type, so (3, 8) and (8, 3)
 * compile equally well.
 */
#pragma once
// Preset of x, y.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXY : public GTweenDeft {
public:
    GTweenDeftXY(std::int32_t x, std::int32_t y);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
};

}  // namespace morvi::foundation
