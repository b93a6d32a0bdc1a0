/*
 * Carries a single rotation; explicit means a double must be wrapped by name before it becomes a
 * preset.
 */
#pragma once
// Preset of rotation.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftR : public GTweenDeft {
public:
    explicit GTweenDeftR(double rotation);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_rotation;
};

}  // namespace morvi::foundation
