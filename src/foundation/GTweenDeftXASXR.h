/*
 * Keeps x integral while the other three stay double, so fractions survive for alpha, scale and
 * rotation but not for x.
 */
#pragma once
// Preset of x, alpha, scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXASXR : public GTweenDeft {
public:
    GTweenDeftXASXR(std::int32_t x, double alpha, double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
