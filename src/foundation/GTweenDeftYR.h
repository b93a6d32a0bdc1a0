/*
 * Pairs an integer y with a double rotation, both copied in at construction and applied on
 * request.
 */
#pragma once
// Preset of y, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftYR : public GTweenDeft {
public:
    GTweenDeftYR(std::int32_t y, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_y;
    double m_rotation;
};

}  // namespace morvi::foundation
