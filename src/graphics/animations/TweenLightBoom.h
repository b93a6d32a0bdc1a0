#pragma once
// The flash where an electric bolt lands; always on the effects layer.

#include <cstdint>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenLightBoom : public AnimationPosition {
public:
    void _init() override;
    void _update() override;

private:
    gstage::GSpriteGstage* m_teslaLine1 = nullptr;
    std::int32_t m_current = 0;
    std::int32_t m_total = 30;
};

}  // namespace morvi::graphics
