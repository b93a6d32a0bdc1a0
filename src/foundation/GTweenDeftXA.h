/*
 * Mixes an integer x with a double alpha, so swapped arguments would cut 0.5 down to an x of 0.
 */
#pragma once
// Preset of x, alpha.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXA : public GTweenDeft {
public:
    GTweenDeftXA(std::int32_t x, double alpha);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_alpha;
};

}  // namespace morvi::foundation
