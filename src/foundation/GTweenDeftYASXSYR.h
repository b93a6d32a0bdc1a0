/*
 * Declares the widest preset here that omits x; its four doubles follow y in the order alpha,
 * scaleX, scaleY, rotation.
 */
#pragma once
// Preset of y, alpha, scaleX, scaleY, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYASXSYR : public GTweenDeft {
public:
    GTweenDeftYASXSYR(std::int32_t y, double alpha, double scaleX, double scaleY, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
    double m_scaleX;
    double m_scaleY;
    double m_rotation;
};

}  // namespace morvi::foundation
