#pragma once
// A piece's view as the engine and the view mediators see it. The views live
// in the presentation layer; the engine only keeps this interface. (The GUI
// kit's empty selectable marker is left to the views themselves, so that the
// rules do not depend on the GUI kit.)

#include <memory>

#include "engine/core/SettingsVO.h"
#include "foundation/IDraggable.h"
#include "platform/signals/Signal.h"

namespace morvi::graphics {
class AbstractInteractive;
}

namespace morvi::engine {

class IInteractive : public foundation::IDraggable {
public:
    // Touch signals: the view and a modifier flag.
    using ClickSignal = platform::Signal<IInteractive*, bool>;

    virtual double _getPixelX() = 0;
    virtual double _getPixelY() = 0;
    // Places the view and writes the matching cell into its record.
    virtual void _setPosition(double x, double y) = 0;
    virtual SettingsPtr _getSettings() = 0;
    // The view object itself.
    virtual graphics::AbstractInteractive* _getGraphics() = 0;
    virtual void _selected(bool selected) = 0;
    // Null where a view has none.
    virtual ClickSignal* _signalDownClick() = 0;
    virtual ClickSignal* _signalUpClick() = 0;
    // Shows or hides the ice and disables or enables the tap.
    virtual void _setFreeze(bool frozen) = 0;
    virtual bool _isDisabled() = 0;
};

}  // namespace morvi::engine
