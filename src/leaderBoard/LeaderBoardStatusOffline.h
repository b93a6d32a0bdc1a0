#pragma once
// The banner that tells the player the board is not updated while offline.

#include <memory>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ShapeClassic.h"

namespace morvi::leaderBoard {

class LeaderBoardStatusOffline {
public:
    LeaderBoardStatusOffline();
    ~LeaderBoardStatusOffline();
    LeaderBoardStatusOffline(const LeaderBoardStatusOffline&) = delete;
    LeaderBoardStatusOffline& operator=(const LeaderBoardStatusOffline&) = delete;

    gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }

private:
    gstage::GSpriteElementary* m_graphics;
    std::unique_ptr<gui::ShapeClassic> m_strip;
    fonts::MTextField* m_text;
};

}  // namespace morvi::leaderBoard
