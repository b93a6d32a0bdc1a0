/*
 * Declares a preset of one integer and three doubles; the doubles are told apart only by their
 * position in the constructor.
 */
#pragma once
// Preset of y, alpha, scaleX, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYASXR : public GTweenDeft {
public:
    GTweenDeftYASXR(std::int32_t y, double alpha, double scaleX, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
    double m_scaleX;
    double m_rotation;
};

}  // namespace morvi::foundation
