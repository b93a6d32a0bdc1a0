/*
 * Declares a preset that fixes three values at construction and leaves the choice of transform to
 * the caller of _setProperties.
 */
#pragma once
// Preset of y, alpha, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYAR : public GTweenDeft {
public:
    GTweenDeftYAR(std::int32_t y, double alpha, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
    double m_rotation;
};

}  // namespace morvi::foundation
