#pragma once
// An invisible tap rectangle of the in-game stage. Its own press and release
// signals exist only once somebody asked for them, and only then does it
// dispatch them; the tap-area manager's signals hear every rectangle.

#include <cstdint>
#include <functional>
#include <memory>

#include "gstage/GSpriteGstage.h"
#include "gstage/UserData.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class GuiButton : public GSpriteGstage {
public:
    // (user data, control-key flag)
    using ButtonSignal = platform::Signal<const UserData&, bool>;

    // Takes taps, itself and for its children.
    GuiButton();
    ~GuiButton() override;

    void _initButton(UserData userData = {}, std::function<void(GuiButton&)> callBackRemove = {});
    // Width x height design pixels, centred on the node's position (through the scale).
    void _setRectangleSize(std::int32_t width, std::int32_t height);
    // Made on first read, which also allows their dispatch.
    ButtonSignal& _signalMouseDown();
    ButtonSignal& _signalMouseUp();
    bool _allowedDispatchClick() const { return m_allowedDispatchClick; }

    // Calls the removal callback (which gives the rectangle back to its pool),
    // then drops the signals with their subscribers, the user data and the callback.
    void _remove();
    // Signals, user data and callback dropped, the sprite reset; it takes
    // taps again. _enableExpiringDispatch keeps its value.
    void _clean() override;

    UserData _userData;
    // The release gate; the game never sets it.
    bool _enableExpiringDispatch = false;

private:
    friend class ButtonPlaceManager;
    void o_dropSignals();

    std::function<void(GuiButton&)> m_callBackRemove;
    std::unique_ptr<ButtonSignal> m_signalMouseDown;
    std::unique_ptr<ButtonSignal> m_signalMouseUp;
    bool m_allowedDispatchClick = false;
    // The manager's handlers on the node's pointer signals.
    platform::Connection m_downSlot;
    platform::Connection m_upSlot;
};

}  // namespace morvi::gstage
