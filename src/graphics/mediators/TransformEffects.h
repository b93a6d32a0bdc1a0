#pragma once
// What the two transform mediators show alike: the start burst with its
// sparks at a cell, and a bolt from one cell's centre to another's.

#include <cstdint>

#include "gstage/IGstageII.h"

namespace morvi::graphics {

class TransformEffects {
public:
    TransformEffects() = delete;

    static void _startBurst(gstage::IGstageII& stage, std::int32_t xGrid, std::int32_t yGrid);
    // Cell coordinates, used as whole cell indices.
    static void _chainLink(gstage::IGstageII& stage, double startX, double startY, double goalX, double goalY);
};

}  // namespace morvi::graphics
