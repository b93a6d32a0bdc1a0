/*
 * Gives both hooks empty bodies, so a subclass overrides just what it needs.
 */
#include "gui/MouseCursorControl.h"

namespace morvi::gui {

void MouseCursorControl::_rollOverHandler(const platform::NodeMouseEvent&) {}

void MouseCursorControl::_rollOutHandler(const platform::NodeMouseEvent&) {}

}  // namespace morvi::gui
