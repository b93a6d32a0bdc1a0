#pragma once
// One drifting, fading bubble of a new-fish projectile's bubble trail.
// Placed by its own _setPosition; not a positioned effect of the factories.

#include <cstdint>

#include "foundation/GTweenRef.h"
#include "gstage/Animation.h"
#include "gstage/GSpriteGstage.h"
#include "platform/render/BlendMode.h"

namespace morvi::graphics {

class TweenPathBubble : public gstage::Animation {
public:
    TweenPathBubble(std::int32_t textureId, platform::BlendMode blendMode);

    void _setPosition(double x, double y);
    void _init() override;
    // Stops the tween and gives the picture back.
    void _remove() override;

private:
    foundation::GTweenRef m_moving;
    gstage::GSpriteGstage* m_shape = nullptr;
    double m_startX = 0;
    double m_startY = 0;
    std::int32_t m_textureId;
    platform::BlendMode m_blendMode;
};

}  // namespace morvi::graphics
