/*
 * Holds one alpha given at construction; explicit keeps a bare double from converting into a
 * preset.
 */
#pragma once
// Preset of alpha.

#include <cstdint>

#include "foundation/GTweenDeft.h"

namespace morvi::foundation {

class GTweenDeftA : public GTweenDeft {
public:
    explicit GTweenDeftA(double alpha);
    void _setProperties(ITransform& transformObject) override;

private:
    double m_alpha;
};

}  // namespace morvi::foundation
