/*
 * Covers all the properties except position, so one preset can be applied to targets at different
 * places without a call to move them.
 */
#pragma once
// Preset of alpha, scaleX, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftASXSYR : public GTweenDeft {
public:
    GTweenDeftASXSYR(double alpha, double scaleX, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_scaleX;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
