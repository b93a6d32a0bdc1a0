#pragma once
// The banner that tells the player the board is not updated while offline.
// It lies across the list, so it has a GUI depth of its own above the
// list's, rather than a place among the screen's own nodes under it.

#include <memory>

#include "fonts/MTextField.h"
#include "gui/GSpriteGUI.h"
#include "gui/ShapeClassic.h"

namespace morvi::leaderBoard {

class LeaderBoardStatusOffline {
public:
    LeaderBoardStatusOffline();
    ~LeaderBoardStatusOffline();
    LeaderBoardStatusOffline(const LeaderBoardStatusOffline&) = delete;
    LeaderBoardStatusOffline& operator=(const LeaderBoardStatusOffline&) = delete;

    // The list lies at depth 1 of the screens' layer.
    static constexpr std::int32_t DEPTH = 2;

    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }

private:
    gui::GSpriteGUI* m_graphics;
    std::unique_ptr<gui::ShapeClassic> m_strip;
    fonts::MTextField* m_text;
};

}  // namespace morvi::leaderBoard
