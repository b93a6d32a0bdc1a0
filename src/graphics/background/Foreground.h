#pragma once
// The darkening veil over the menu scenery, under the menu buttons.

#include "gui/GSpriteGUI.h"

namespace morvi::graphics {

class Foreground {
public:
    // Needs the shared pools; covers the visible area of the stage metrics.
    Foreground();
    ~Foreground();
    Foreground(const Foreground&) = delete;
    Foreground& operator=(const Foreground&) = delete;

    gui::GSpriteGUI* _getGraphics() { return m_container; }

private:
    gui::GSpriteGUI* m_container;
    gstage::GSpriteElementary* m_bg;
};

}  // namespace morvi::graphics
