/*
 * Holds four values privately with no getters, so the way to see them from outside is to apply
 * them to a target.
 */
#pragma once
// Preset of x, alpha, scaleX, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXASXSY : public GTweenDeft {
public:
    GTweenDeftXASXSY(std::int32_t x, double alpha, double scaleX, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
    double m_scaleX;
    double m_scaleY;
};

}  // namespace morvi::foundation
