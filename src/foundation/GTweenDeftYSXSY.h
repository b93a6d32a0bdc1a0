/*
 * Keeps y and a scale per axis; passing the same number for both scales gives a uniform size
 * change.
 */
#pragma once
// Preset of y, scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYSXSY : public GTweenDeft {
public:
    GTweenDeftYSXSY(std::int32_t y, double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
