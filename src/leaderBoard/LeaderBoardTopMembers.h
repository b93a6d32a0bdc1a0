#pragma once
// The gold block with the three best players and their trophies.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/Scale9Sprite.h"
#include "leaderBoard/LeaderBoardBestMember.h"
#include "leaderBoard/LeaderPlayersVO.h"

namespace morvi::leaderBoard {

class LeaderBoardTopMembers {
public:
    LeaderBoardTopMembers();
    ~LeaderBoardTopMembers();
    LeaderBoardTopMembers(const LeaderBoardTopMembers&) = delete;
    LeaderBoardTopMembers& operator=(const LeaderBoardTopMembers&) = delete;

    void _setLeaderBoardData(const std::vector<LeaderPlayersVO>& rows);
    // Renames the entry that shows the row, if one does.
    void _setMember(const std::string& rowId, const std::string& nick);
    gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }
    const LeaderBoardBestMember& _getMember(std::size_t k) const { return *m_members[k]; }

private:
    gstage::GSpriteElementary* m_graphics;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    fonts::MTextField* m_title;
    std::array<std::unique_ptr<LeaderBoardBestMember>, 3> m_members;
    std::array<std::string, 3> m_ids;
};

}  // namespace morvi::leaderBoard
