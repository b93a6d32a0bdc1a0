/*
 * Holds two integer coordinates and a double alpha, and overrides the base hook that writes them
 * to a caller's transform.
 */
#pragma once
// Preset of x, y, alpha.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYA : public GTweenDeft {
public:
    GTweenDeftXYA(std::int32_t x, std::int32_t y, double alpha);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_alpha;
};

}  // namespace morvi::foundation
