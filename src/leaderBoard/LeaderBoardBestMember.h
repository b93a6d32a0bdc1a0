#pragma once
// One entry of the top three: trophy, nickname, gold-fish icon and score.

#include <cstdint>
#include <string>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::leaderBoard {

class LeaderBoardBestMember {
public:
    explicit LeaderBoardBestMember(std::int32_t trophyID);
    ~LeaderBoardBestMember();
    LeaderBoardBestMember(const LeaderBoardBestMember&) = delete;
    LeaderBoardBestMember& operator=(const LeaderBoardBestMember&) = delete;

    // The player's own text, shown literally.
    void _setNickName(const std::string& text) { m_nick->_setPlainText(text); }
    void _setScore(const std::string& text) { m_score->_setPlainText(text); }
    gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }
    const fonts::MTextField* _getNick() const { return m_nick; }

private:
    gstage::GSpriteElementary* m_graphics;
    gstage::GSpriteElementary* m_trophy;
    gstage::GSpriteElementary* m_icon;
    fonts::MTextField* m_nick;
    fonts::MTextField* m_score;
};

}  // namespace morvi::leaderBoard
