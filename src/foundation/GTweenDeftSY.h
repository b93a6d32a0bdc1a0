/*
 * Holds one vertical scale; explicit keeps it from being built silently where a GTweenDeftSY is
 * expected.
 */
#pragma once
// Preset of scaleY.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftSY : public GTweenDeft {
public:
    explicit GTweenDeftSY(double scaleY);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_scaleY;
};

}  // namespace morvi::foundation
