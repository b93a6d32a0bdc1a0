#pragma once
// The gold frame along the window's edges, with gold fish drifting left, that
// fades in over a page whose fifteen levels all have the gold fish.

#include <cstdint>
#include <functional>
#include <vector>

#include "gstage/GSpriteElementary.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"

namespace morvi::mainMenu {

class GoldCorner {
public:
    struct Fish {
        gstage::GSpriteElementary* sprite;
        double speed;
    };

    // random gives numbers in [0, 1).
    GoldCorner(gui::GUIManager& guiManager, std::function<double()> random);
    ~GoldCorner();
    GoldCorner(const GoldCorner&) = delete;
    GoldCorner& operator=(const GoldCorner&) = delete;

    // Only the target of the fade.
    void _active(bool active);
    bool _isActive() const { return m_active; }
    void _visible(bool visible);
    void _update();

    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }
    const std::vector<Fish>& _getFishes() const { return m_fishes; }
    // Top, bottom, left and right.
    const std::vector<gstage::GSpriteElementary*>& _getLines() const { return m_lines; }

private:
    gui::GUIManager& m_guiManager;
    std::function<double()> m_random;
    gui::GSpriteGUI* m_graphics;
    std::vector<gstage::GSpriteElementary*> m_lines;
    std::vector<Fish> m_fishes;
    bool m_active = false;
    bool m_visible = false;
};

}  // namespace morvi::mainMenu
