/*
 * Bundles the two scales with a rotation, all set by the constructor, as the class offers no
 * setter for them.
 */
#pragma once
// Preset of scaleX, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftSXSYR : public GTweenDeft {
public:
    GTweenDeftSXSYR(double scaleX, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_scaleX;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
