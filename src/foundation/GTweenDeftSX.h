/*
 * Holds one horizontal scale; for equal scaling on both axes a preset with both values is needed.
 */
#pragma once
// Preset of scaleX.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftSX : public GTweenDeft {
public:
    explicit GTweenDeftSX(double scaleX);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_scaleX;
};

}  // namespace morvi::foundation
