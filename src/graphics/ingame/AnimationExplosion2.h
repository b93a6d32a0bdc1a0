#pragma once
// The mine's second flash: a light that swells and fades, and the end.

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class AnimationExplosion2 : public AnimationPosition {
public:
    void _init() override;
    void _update() override;
    void _remove() override;

private:
    gstage::GSpriteGstage* m_light = nullptr;
};

}  // namespace morvi::graphics
