/*
 * An abstract hub between the game and the platform stage: input events arrive through callbacks
 * registered by type name, and updates run from a separate frame signal. It also gives the stage's
 * size, pointer position, focus and frame rate.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/EnterFrameSignal.h"
#include "foundation/EventCallback.h"
#include "foundation/IDisposable.h"
#include "platform/runtime/InteractiveObject.h"

namespace morvi::platform {
class Stage;
}

namespace morvi::foundation {

// The one object through which the game hears the platform stage.
class IGlobalStage : public IDisposable {
public:
    virtual void _addEventListener(const std::string& type, const EventCallback& callback) = 0;
    virtual void _removeEventListener(const std::string& type, const EventCallback& callback) = 0;
    virtual EnterFrameSignal& _onEnterFrame() = 0;
    virtual std::uint32_t _frameRate() const = 0;
    virtual void _frameRate(std::uint32_t fps) = 0;
    virtual std::int32_t _width() const = 0;
    virtual std::int32_t _height() const = 0;
    virtual std::int32_t _mouseX() const = 0;
    virtual std::int32_t _mouseY() const = 0;
    virtual platform::InteractiveObject* _stageFocus() const = 0;
    virtual void _stageFocus(platform::InteractiveObject* object) = 0;
    virtual platform::Stage* _getStage() const = 0;
    // A plain on/off switch in GlobalStage, not a counter: after two calls with true, one call
    // with false lets the callbacks through again.
    virtual void _disableCallbacks(bool disable) = 0;
};

}  // namespace morvi::foundation
