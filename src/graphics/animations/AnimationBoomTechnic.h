#pragma once
// The technic burst: one additive spark that swells and fades at an uneven pace.

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class AnimationBoomTechnic : public AnimationPosition {
public:
    void _init() override;
    void _update() override;
    void _remove() override { AnimationPosition::_remove(); }

private:
    gstage::GSpriteGstage* m_light = nullptr;
};

}  // namespace morvi::graphics
