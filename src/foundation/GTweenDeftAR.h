/*
 * Fades and turns a target in one virtual call; both arguments are doubles, so swapping them still
 * compiles.
 */
#pragma once
// Preset of alpha, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftAR : public GTweenDeft {
public:
    GTweenDeftAR(double alpha, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_rotation;
};

}  // namespace morvi::foundation
