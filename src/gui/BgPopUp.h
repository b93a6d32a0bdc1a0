#pragma once
// The full-screen dim behind a dialog, with a tinted glow centred over it.
// The black sprite takes taps, so nothing beneath the dialog can be tapped.

#include <cstdint>

#include "gstage/GSpriteElementary.h"
#include "gui/GSpriteGUI.h"

namespace morvi::gui {

class BgPopUp {
public:
    explicit BgPopUp(std::int32_t layer = 0);
    ~BgPopUp();
    BgPopUp(const BgPopUp&) = delete;
    BgPopUp& operator=(const BgPopUp&) = delete;

    // The root, which the owner adds to and removes from the GUI layers.
    GSpriteGUI* _getGraphics() const { return m_root; }
    // The glow becomes the screen times lightSize, centred on the screen.
    void _ligthSize(double lightSize = 1);
    void _ligthEnabled(bool b);
    void _ligthColor(std::uint32_t color);

private:
    GSpriteGUI* m_root;
    gstage::GSpriteElementary* m_black;
    gstage::GSpriteElementary* m_glow;
};

}  // namespace morvi::gui
