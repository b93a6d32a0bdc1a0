/*
 * Combines horizontal scale with rotation; a call such as (2, 90) stores 2 as the scale and 90 as
 * rotation.
 */
#pragma once
// Preset of scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftSXR : public GTweenDeft {
public:
    GTweenDeftSXR(double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
