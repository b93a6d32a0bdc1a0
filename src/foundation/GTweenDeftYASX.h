/*
 * Keeps an integer y beside two doubles, alpha before scaleX, an order that callers of the
 * constructor must follow.
 */
#pragma once
// Preset of y, alpha, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYASX : public GTweenDeft {
public:
    GTweenDeftYASX(std::int32_t y, double alpha, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
    double m_scaleX;
};

}  // namespace morvi::foundation
