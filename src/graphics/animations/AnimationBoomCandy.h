#pragma once
// The candy burst: the one-life sweet spins faster and faster as it
// shrinks away. The shapes burst is the same with the red shape.

#include <cstdint>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class AnimationBoomCandy : public AnimationPosition {
public:
    void _init() override;
    void _update() override;
    void _remove() override { AnimationPosition::_remove(); }

protected:
    // The picture made by _init, at the centre.
    virtual gstage::GSpriteGstage* o_picture();

    gstage::GSpriteGstage* m_light = nullptr;
    double m_iterRotator = 0.25;
};

}  // namespace morvi::graphics
