/*
 * Places a target horizontally and sizes it on both axes; the scales may differ, as neither is
 * derived from the other.
 */
#pragma once
// Preset of x, scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXSXSY : public GTweenDeft {
public:
    GTweenDeftXSXSY(std::int32_t x, double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
