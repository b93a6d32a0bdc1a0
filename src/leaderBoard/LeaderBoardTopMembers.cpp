/*
 * Shows the first three rows of a ranking on a gold panel, one entry with a trophy for each place.
 * _setLeaderBoardData fills the entries and remembers the row ids, which _setMember then uses to
 * rename an entry without the whole list. The sprite that carries them is borrowed from
 * StaticManager and returned by the destructor.
 */
#include "leaderBoard/LeaderBoardTopMembers.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::leaderBoard {

namespace {
using config::BitmapkontextNames;
constexpr std::int32_t WIDTH = 423;
}  // namespace

LeaderBoardTopMembers::LeaderBoardTopMembers()
    : m_graphics(gui::StaticManager::_getSprite()),
      m_panel(std::make_unique<gui::Scale9Sprite>(WIDTH, 155, 5, 5, 5, 5)),
      m_title(fonts::GFont::_getFontMorviYellow(28)) {
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::goldBg));
    m_panel->x(19);
    m_graphics->addChild(*m_panel);
    m_title->_width(WIDTH);
    m_title->_alignC();
    m_title->x(19);
    m_title->y(4);
    localisation::Localization::_mapAndUpdateBasic(m_title, localisation::Localization::TOP_TOP_3);
    m_graphics->addChild(*m_title);
    const std::int32_t trophies[] = {BitmapkontextNames::leaderBoardGoldTrophy,
                                     BitmapkontextNames::leaderBoardSilverTrophy,
                                     BitmapkontextNames::leaderBoardBronzeTrophy};
    // The trophy is chosen by index, so the array needs one for each member. The entries sit at y
    // 50, 85 and 120.
    for (std::size_t k = 0; k < m_members.size(); ++k) {
        m_members[k] = std::make_unique<LeaderBoardBestMember>(trophies[k]);
        m_members[k]->_getGraphics()->x(31);
        m_members[k]->_getGraphics()->y(50 + 35 * static_cast<double>(k));
        m_graphics->addChild(*m_members[k]->_getGraphics());
    }
}

LeaderBoardTopMembers::~LeaderBoardTopMembers() {
    m_graphics->removeChildren();
    for (auto& member : m_members) member.reset();
    gui::StaticManager::_setSprite(m_graphics);
}

// Takes the rows in the order given, so they must come best first. With two rows the third entry
// gets empty texts and an empty id.
void LeaderBoardTopMembers::_setLeaderBoardData(const std::vector<LeaderPlayersVO>& rows) {
    for (std::size_t k = 0; k < m_members.size(); ++k) {
        const bool has = k < rows.size();
        m_members[k]->_setNickName(has ? rows[k]._nick : std::string());
        m_members[k]->_setScore(has ? std::to_string(rows[k]._score) : std::string());
        m_ids[k] = has ? rows[k]._id : std::string();
    }
}

void LeaderBoardTopMembers::_setMember(const std::string& rowId, const std::string& nick) {
    // Blank entries hold an empty id, so without the test for an empty rowId such a call would
    // write the name into them.
    for (std::size_t k = 0; k < m_members.size(); ++k)
        if (!rowId.empty() && m_ids[k] == rowId) m_members[k]->_setNickName(nick);
}

}  // namespace morvi::leaderBoard
