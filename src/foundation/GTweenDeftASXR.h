/*
 * Carries three doubles fixed by the constructor; their order matters, since the compiler cannot
 * tell a scale from an angle.
 */
#pragma once
// Preset of alpha, scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftASXR : public GTweenDeft {
public:
    GTweenDeftASXR(double alpha, double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
