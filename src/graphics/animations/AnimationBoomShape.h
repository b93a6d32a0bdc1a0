#pragma once
// The shapes burst: the red one-life shape spins away as it shrinks.

#include "graphics/animations/AnimationBoomCandy.h"

namespace morvi::graphics {

class AnimationBoomShape : public AnimationBoomCandy {
protected:
    gstage::GSpriteGstage* o_picture() override;
};

}  // namespace morvi::graphics
