#pragma once
// The green marker of an undone tap: it shrinks into the cell within 25 frames.

#include "graphics/mediators/ClickOnFishAnimation.h"

namespace morvi::graphics {

class ClickOnFishAnimationRevers : public ClickOnFishAnimation {
public:
    ClickOnFishAnimationRevers() : ClickOnFishAnimation(Steps{6, 2.8, 0x00FF00, -0.04, -0.07, -0.04, -0.08}) {}
};

}  // namespace morvi::graphics
