/*
 * Holds an integer y and a double alpha for use on a transform supplied with each call.
 */
#pragma once
// Preset of y, alpha.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYA : public GTweenDeft {
public:
    GTweenDeftYA(std::int32_t y, double alpha);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_alpha;
};

}  // namespace morvi::foundation
