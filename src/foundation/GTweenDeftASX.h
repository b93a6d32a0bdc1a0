/*
 * Sets opacity and horizontal scale together; the base defaults stay separate and are not
 * consulted by the override.
 */
#pragma once
// Preset of alpha, scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftASX : public GTweenDeft {
public:
    GTweenDeftASX(double alpha, double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
    double m_scaleX;
};

}  // namespace morvi::foundation
