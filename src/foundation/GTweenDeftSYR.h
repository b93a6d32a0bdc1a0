/*
 * Combines vertical scale with rotation; both values live in this object, apart from the base's
 * defaults for those properties.
 */
#pragma once
// Preset of scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftSYR : public GTweenDeft {
public:
    GTweenDeftSYR(double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
