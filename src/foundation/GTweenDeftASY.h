/*
 * Pairs opacity with vertical scale; callers holding a GTweenDeft reference reach the override
 * through the base's virtual method.
 */
#pragma once
// Preset of alpha, scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftASY : public GTweenDeft {
public:
    GTweenDeftASY(double alpha, double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_scaleY;
};

}  // namespace morvi::foundation
