#pragma once
// An invisible tap area over the whole screen, beneath every other tap area
// of the GUI layers: it takes the taps nothing else takes.

#include <memory>

#include "gui/GSpriteGUI.h"
#include "gui/ShapeClassic.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class FullScreenButton {
public:
    FullScreenButton();
    ~FullScreenButton();
    FullScreenButton(const FullScreenButton&) = delete;
    FullScreenButton& operator=(const FullScreenButton&) = delete;

    GSpriteGUI* _getGraphics() const { return m_container; }

    platform::Signal<> SIGNAL_CLICK;

private:
    GSpriteGUI* m_container;
    std::unique_ptr<ShapeClassic> m_area;
    platform::Connection m_clickSlot;
};

}  // namespace morvi::gui
