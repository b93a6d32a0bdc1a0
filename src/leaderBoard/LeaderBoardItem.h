#pragma once
// One row of the leaderboard: place, nickname, gold-fish icon and score, a
// separator under it, and the highlight behind the player's own row.

#include <string>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "mainMenu/slider/SliderItemPrototype.h"

namespace morvi::leaderBoard {

class LeaderBoardItem : public mainMenu::SliderItemPrototype {
public:
    static constexpr std::uint32_t COLOR_SELECTED = 0xFCDA44;

    LeaderBoardItem();
    ~LeaderBoardItem() override;

    void _setPlayerPosition(const std::string& text) { m_position->_setPlainText(text); }
    // The player's own text, shown literally.
    void _setNickName(const std::string& text) { m_nick->_setPlainText(text); }
    void _setScore(const std::string& text) { m_score->_setPlainText(text); }
    void _setSelected(bool selected) override;
    double _heightItem() const override { return 36; }

    const fonts::MTextField* _getNick() const { return m_nick; }

private:
    fonts::MTextField* m_position;
    fonts::MTextField* m_nick;
    fonts::MTextField* m_score;
    gstage::GSpriteElementary* m_icon;
    gstage::GSpriteElementary* m_line;
    gstage::GSpriteElementary* m_highlight;
};

}  // namespace morvi::leaderBoard
