/*
 * Covers everything but y, so a target can be restyled and placed horizontally without a call that
 * alters its vertical position through this override.
 */
#pragma once
// Preset of x, alpha, scaleX, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXASXSYR : public GTweenDeft {
public:
    GTweenDeftXASXSYR(std::int32_t x, double alpha, double scaleX, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_scaleX;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
