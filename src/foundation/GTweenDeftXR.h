/*
 * Positions and turns a target together; x drops any fraction when converted to an integer, while
 * rotation keeps it.
 */
#pragma once
// Preset of x, rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftXR : public GTweenDeft {
public:
    GTweenDeftXR(std::int32_t x, double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    std::int32_t m_x;
    double m_rotation;
};

}  // namespace morvi::foundation
