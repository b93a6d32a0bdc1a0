/*
 * Declares a preset whose two doubles are scaleY and then rotation, the order in which they are
 * also applied.
 */
#pragma once
// Preset of y, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYSYR : public GTweenDeft {
public:
    GTweenDeftYSYR(std::int32_t y, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
