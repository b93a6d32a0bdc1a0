/*
 * Stores an integer position and a double rotation at construction, then passes them to a
 * transform through the base-class override.
 */
#pragma once
// Preset of x, y, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYR : public GTweenDeft {
public:
    GTweenDeftXYR(std::int32_t x, std::int32_t y, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_rotation;
};

}  // namespace morvi::foundation
