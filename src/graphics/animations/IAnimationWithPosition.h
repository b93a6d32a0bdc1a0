#pragma once
// An effect that is placed at a pixel point of the in-game stage before it
// starts: every skin's burst, the particles and the tap markers.

namespace morvi::graphics {

class IAnimationWithPosition {
public:
    virtual ~IAnimationWithPosition() = default;

    virtual void _setPosition(double posX, double posY) = 0;
};

}  // namespace morvi::graphics
