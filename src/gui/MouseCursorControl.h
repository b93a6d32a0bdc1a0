#pragma once
// Base of the game's buttons: the roll-over and roll-out hooks they call
// once their own tint work is done. Both do nothing here.

#include "platform/render/NodeMouseEvent.h"

namespace morvi::gui {

class MouseCursorControl {
public:
    virtual ~MouseCursorControl() = default;

protected:
    MouseCursorControl() = default;
    virtual void _rollOverHandler(const platform::NodeMouseEvent& event);
    virtual void _rollOutHandler(const platform::NodeMouseEvent& event);
};

}  // namespace morvi::gui
