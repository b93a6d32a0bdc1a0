/*
 * Takes three doubles of the same type, so only the argument order decides which one becomes the
 * scale or rotation.
 */
#pragma once
// Preset of alpha, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftASYR : public GTweenDeft {
public:
    GTweenDeftASYR(double alpha, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
