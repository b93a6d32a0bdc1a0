/*
 * Groups an integer x with a double scale and a double rotation, listed in the same order as they
 * are written.
 */
#pragma once
// Preset of x, scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXSXR : public GTweenDeft {
public:
    GTweenDeftXSXR(std::int32_t x, double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
