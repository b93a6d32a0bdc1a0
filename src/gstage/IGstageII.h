#pragma once
// The in-game stage as the game uses it: its size, the pointer and the
// offset, its layers, its animations, its zoom and its per-frame update.

#include <cstdint>

#include "foundation/IDisposable.h"
#include "gstage/ILayerNode.h"
#include "gstage/UserData.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class Animation;

class IGstageII : public foundation::IDisposable {
public:
    // Screen pixels. A write moves the camera only at the next write of x, y or _setPosition.
    virtual std::int32_t _widthGstage() const = 0;
    virtual std::int32_t _heightGstage() const = 0;
    virtual void _widthGstage(std::int32_t value) = 0;
    virtual void _heightGstage(std::int32_t value) = 0;
    // The hub's pointer minus the offset (no zoom applied).
    virtual std::int32_t mouseX() const = 0;
    virtual std::int32_t mouseY() const = 0;
    // The stage offset, design pixels.
    virtual void x(std::int32_t value) = 0;
    virtual std::int32_t x() const = 0;
    virtual std::int32_t y() const = 0;
    virtual void y(std::int32_t value) = 0;
    virtual void _setPosition(std::int32_t x, std::int32_t y) = 0;
    // The user data of each tap area released.
    virtual platform::Signal<const UserData&>& _signalClickOnStage() = 0;
    virtual void _addAmimation(Animation* animation) = 0;
    virtual void _removeAmimation(Animation* animation) = 0;
    virtual void _addGraphics(ILayerNode& node) = 0;
    virtual void _removeGraphics(ILayerNode& node) = 0;
    virtual void _zoom(double zoom) = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::gstage
