/*
 * Declares a preset whose values come only from the constructor, which takes them in the same
 * order as _setProperties later applies them.
 */
#pragma once
// Preset of x, y, alpha, scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYASXR : public GTweenDeft {
public:
    GTweenDeftXYASXR(std::int32_t x, std::int32_t y, double alpha, double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_alpha;
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
