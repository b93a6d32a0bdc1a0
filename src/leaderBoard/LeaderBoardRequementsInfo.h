/*
 * Offers the banner as one sprite to attach, through _getGraphics, with _refresh to put new counts
 * into its text.
 */
#pragma once
// The banner of the locked leaderboard: what unlocks it and the progress.

#include <cstdint>
#include <memory>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ShapeClassic.h"

namespace morvi::leaderBoard {

class LeaderBoardRequementsInfo {
public:
    LeaderBoardRequementsInfo();
    ~LeaderBoardRequementsInfo();
    // A copy would hold the same m_graphics, and both destructors would hand that one sprite back.
    LeaderBoardRequementsInfo(const LeaderBoardRequementsInfo&) = delete;
    LeaderBoardRequementsInfo& operator=(const LeaderBoardRequementsInfo&) = delete;

    void _refresh(std::int32_t completed, std::int32_t required);
    gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }
    const fonts::MTextField* _getText() const { return m_text; }

private:
    gstage::GSpriteElementary* m_graphics;
    std::unique_ptr<gui::ShapeClassic> m_strip;
    fonts::MTextField* m_text;
};

}  // namespace morvi::leaderBoard
