#pragma once
// Base of the property presets: a fixed set of property values written to a
// target in one call. Each GTweenDeft<letters> subclass holds the values of
// its own properties (letters in the order X, Y, A, SX, SY, R) and writes
// them in that order; the six defaults here are shared by all of them.

#include <cstdint>

#include "foundation/ITransform.h"

namespace morvi::foundation {

class GTweenDeft {
public:
    virtual ~GTweenDeft() = default;

    // Writes the preset's own values; the base has none.
    virtual void _setProperties(ITransform& transformObject);
    // Writes x, y, alpha, scaleX, scaleY and rotation, in that order.
    void _setDefaultProperties(ITransform& transformObject);
    void _setDefaultPropertyValues(std::int32_t x, std::int32_t y, double alpha, double scaleX, double scaleY,
                                   double rotation);

private:
    std::int32_t m_xDefault = 0;
    std::int32_t m_yDefault = 0;
    double m_alphaDefault = 1;
    double m_scaleXDefault = 1;
    double m_scaleYDefault = 1;
    double m_rotationDefault = 0;
};

}  // namespace morvi::foundation
