#pragma once
// The electric burst where the power starts: a flash that swells and fades
// under a slowly fading glow.

#include <cstdint>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenLightStartBoom : public AnimationPosition {
public:
    // -1 is the effects layer.
    explicit TweenLightStartBoom(std::int32_t layer = -1);

    void _init() override;
    void _update() override;

private:
    gstage::GSpriteGstage* m_teslaShape2 = nullptr;
    gstage::GSpriteGstage* m_light = nullptr;
    std::int32_t m_layer;
    std::int32_t m_current = 0;
    std::int32_t m_total = 30;
};

}  // namespace morvi::graphics
