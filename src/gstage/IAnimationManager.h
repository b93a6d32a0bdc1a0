/*
 * Declares how animations are registered by pointer, taken out again and updated together through
 * one call.
 */
#pragma once

namespace morvi::gstage {

class Animation;

class IAnimationManager {
public:
    virtual ~IAnimationManager() = default;

    virtual void _addAnimation(Animation* animation) = 0;
    virtual void _removeAnimation(Animation* animation) = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::gstage
