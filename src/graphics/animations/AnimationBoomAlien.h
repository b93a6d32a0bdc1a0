#pragma once
// The alien burst: two additive beams, one swelling, one turned and
// shrinking, both fading.

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class AnimationBoomAlien : public AnimationPosition {
public:
    void _init() override;
    void _update() override;
    void _remove() override { AnimationPosition::_remove(); }

private:
    gstage::GSpriteGstage* m_light = nullptr;
    gstage::GSpriteGstage* m_light2 = nullptr;
};

}  // namespace morvi::graphics
