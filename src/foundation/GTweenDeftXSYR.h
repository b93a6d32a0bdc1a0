/*
 * Takes x as an integer and the rest as doubles, so only scaleY and rotation can be swapped
 * without conversion.
 */
#pragma once
// Preset of x, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXSYR : public GTweenDeft {
public:
    GTweenDeftXSYR(std::int32_t x, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
