#pragma once
// An electric bolt between two points: one stretched picture that widens and
// fades within 20 frames, with a flash where it lands.

#include <cstdint>

#include "foundation/GTweenRef.h"
#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class TweenLight : public AnimationPosition {
public:
    // -1 is the effects layer.
    explicit TweenLight(std::int32_t layer = -1);

    void _setGoalPosition(double goalX, double goalY);
    void _init() override;
    void _remove() override;

    // The points cut to whole pixels; the whole part of their distance.
    static std::int32_t _getDistanceByValues(double startX, double startY, double goalX, double goalY);

private:
    gstage::GSpriteGstage* m_sprite = nullptr;
    foundation::GTweenRef m_tween;
    std::int32_t m_totalToDispose = 0;
    double m_goalX = 0;
    double m_goalY = 0;
    double m_strong = 3.5;
    std::int32_t m_layer;
};

}  // namespace morvi::graphics
