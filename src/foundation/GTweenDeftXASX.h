/*
 * Needs all three values at construction, since there is no default constructor; a property to be
 * left alone needs another preset.
 */
#pragma once
// Preset of x, alpha, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXASX : public GTweenDeft {
public:
    GTweenDeftXASX(std::int32_t x, double alpha, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_scaleX;
};

}  // namespace morvi::foundation
