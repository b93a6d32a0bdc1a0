#pragma once
// A light that flies from a piece into the centre of an implosion, growing
// and fading as it goes.

#include <cstdint>

#include "foundation/GTweenRef.h"
#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenImplosionParticle : public AnimationPosition {
public:
    void _setGoalPosition(double goalX, double goalY);
    void _init() override;
    void _update() override;
    void _remove() override;

private:
    gstage::GSpriteGstage* m_light = nullptr;
    foundation::GTweenRef m_tween;
    double m_goalX = 0;
    double m_goalY = 0;
    std::int32_t m_current = 0;
    std::int32_t m_total = 50;
};

}  // namespace morvi::graphics
