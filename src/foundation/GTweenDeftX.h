/*
 * Holds x as a 32-bit integer, so a double argument of 2.7 is stored as 2.
 */
#pragma once
// Preset of x.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftX : public GTweenDeft {
public:
    explicit GTweenDeftX(std::int32_t x);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
};

}  // namespace morvi::foundation
