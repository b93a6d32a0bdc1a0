/*
 * Holds y and a horizontal scale for a transform that is named only when the preset is applied.
 */
#pragma once
// Preset of y, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYSX : public GTweenDeft {
public:
    GTweenDeftYSX(std::int32_t y, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_scaleX;
};

}  // namespace morvi::foundation
