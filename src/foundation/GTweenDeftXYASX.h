/*
 * Declares a preset that keeps its own values and no target, so one instance can be applied to
 * several transforms in turn.
 */
#pragma once
// Preset of x, y, alpha, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXYASX : public GTweenDeft {
public:
    GTweenDeftXYASX(std::int32_t x, std::int32_t y, double alpha, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    std::int32_t m_y;
    double m_alpha;
    double m_scaleX;
};

}  // namespace morvi::foundation
