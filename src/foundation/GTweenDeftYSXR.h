/*
 * Declares a preset whose two doubles are scaleX and then rotation, the order in which they are
 * also applied.
 */
#pragma once
// Preset of y, scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYSXR : public GTweenDeft {
public:
    GTweenDeftYSXR(std::int32_t y, double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
