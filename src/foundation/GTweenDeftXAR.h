/*
 * Joins a whole-number x with two doubles; alpha and rotation share a type, so their order needs
 * care at call sites.
 */
#pragma once
// Preset of x, alpha, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXAR : public GTweenDeft {
public:
    GTweenDeftXAR(std::int32_t x, double alpha, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_rotation;
};

}  // namespace morvi::foundation
