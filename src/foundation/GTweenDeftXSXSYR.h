/*
 * Leaves opacity and vertical position out, so it can be applied to a faded target without making
 * a call that changes its alpha.
 */
#pragma once
// Preset of x, scaleX, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXSXSYR : public GTweenDeft {
public:
    GTweenDeftXSXSYR(std::int32_t x, double scaleX, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_scaleX;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
