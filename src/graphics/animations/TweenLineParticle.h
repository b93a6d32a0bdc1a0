#pragma once
// A bubble that shoots up and out, bends over towards the ground and shrinks
// away (the poop burst throws three).

#include <cstdint>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenLineParticle : public AnimationPosition {
public:
    TweenLineParticle();

    void _init() override;
    void _update() override;

private:
    gstage::GSpriteGstage* m_sprite = nullptr;
    double m_byAngle;
    double m_currentScale = 1.3;
    double m_goalAngle;
    double m_currentAngle;
    double m_power;
    double m_scaleDown;
    std::int32_t m_textureID;
};

}  // namespace morvi::graphics
