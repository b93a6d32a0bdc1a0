#pragma once
// The base of the placed effects: the centre is stored before the effect is
// handed to the stage, and its _init makes the pictures there. A later
// _setPosition leaves pictures already made where they are.

#include "gstage/Animation.h"
#include "graphics/animations/IAnimationWithPosition.h"

namespace morvi::graphics {

class AnimationPosition : public gstage::Animation, public IAnimationWithPosition {
public:
    void _setPosition(double posX, double posY) override;

protected:
    double m_startX = 0;
    double m_startY = 0;
};

}  // namespace morvi::graphics
