/*
 * Declares a single-value preset; explicit stops a bare integer from converting into one silently.
 */
#pragma once
// Preset of y.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftY : public GTweenDeft {
public:
    explicit GTweenDeftY(std::int32_t y);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
};

}  // namespace morvi::foundation
