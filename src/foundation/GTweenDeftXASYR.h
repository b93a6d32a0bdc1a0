/*
 * Fixes four values at construction, three of them doubles in a row, so a swap among those three
 * compiles without complaint.
 */
#pragma once
// Preset of x, alpha, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXASYR : public GTweenDeft {
public:
    GTweenDeftXASYR(std::int32_t x, double alpha, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
