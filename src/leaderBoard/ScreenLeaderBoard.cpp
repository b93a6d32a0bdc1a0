#include "leaderBoard/ScreenLeaderBoard.h"

#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "localisation/Localization.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::leaderBoard {

namespace {
constexpr std::int32_t NICK_FONT = 16;
constexpr std::int32_t NICK_LABEL_SHIFT_X = -2;
}  // namespace

ScreenLeaderBoard::ScreenLeaderBoard(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                     playerProfile::PlayerProfile& playerProfile)
    : ScreenDefault(guiManager, SCREEN_LEADERBOARDS),
      m_globalStage(globalStage),
      m_playerProfile(playerProfile),
      m_statusOffline(std::make_unique<LeaderBoardStatusOffline>()),
      m_requementsInfo(std::make_unique<LeaderBoardRequementsInfo>()),
      m_changeNick(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_1, NICK_FONT,
                                                      NICK_LABEL_SHIFT_X, 0)) {
    localisation::Localization::_mapAndUpdateBasic(m_changeNick->_text, localisation::Localization::MENU_CHANGE_NICK);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_BUTTONS_CHANGE_NICK, *m_changeNick->_getGraphics());
    m_changeNick->SIGNAL_CLICK.add([this](const gstage::UserData&) { SIGNAL_SHOW_NICK_NAME_POP_UP.dispatch(); });
    m_graphics->addChild(*m_requementsInfo->_getGraphics());
    m_graphics->addChild(*m_changeNick->_getGraphics());
    _setBackButton(SCREEN_MAIN_MENU);
}

ScreenLeaderBoard::~ScreenLeaderBoard() {
    for (gstage::GSpriteElementary* node :
         {m_statusOffline->_getGraphics(), m_requementsInfo->_getGraphics(), m_changeNick->_getGraphics()}) {
        o_show(node, false);
    }
}

bool ScreenLeaderBoard::_isUnlocked() const {
    return m_playerProfile._getLevelCompletedCounter() >= LEVEL_NEEDS_TO_OPEN_LEADER_BOARD;
}

void ScreenLeaderBoard::o_show(gstage::GSpriteElementary* node, bool shown) {
    const bool there = node->parent() == m_graphics;
    if (shown && !there) m_graphics->addChild(*node);
    if (!shown && there) m_graphics->removeChild(*node);
}

void ScreenLeaderBoard::_activate() {
    m_shownUnlocked = _isUnlocked();
    if (m_shownUnlocked) {
        soundEngine::SoundModel::_playSoundFromFactoryID(soundEngine::SoundFactory::LEADERBOARD_OPEN);
        // On top of the screen's node again.
        o_show(m_changeNick->_getGraphics(), false);
        o_show(m_changeNick->_getGraphics(), true);
        o_show(m_requementsInfo->_getGraphics(), false);
        ScreenDefault::_activate();
        if (m_playerProfile._getPlayerName().value_or(std::string()).empty()) SIGNAL_SHOW_NICK_NAME_POP_UP.dispatch();
    } else {
        m_requementsInfo->_refresh(m_playerProfile._getLevelCompletedCounter(), LEVEL_NEEDS_TO_OPEN_LEADER_BOARD);
        o_show(m_requementsInfo->_getGraphics(), true);
        o_show(m_changeNick->_getGraphics(), false);
        ScreenDefault::_activate();
    }
    o_refreshOffline();
}

void ScreenLeaderBoard::_deactivate() { ScreenDefault::_deactivate(); }

void ScreenLeaderBoard::_update() { ScreenDefault::_update(); }

// The table and its rows come with the leaderboard model; until then the
// player counts as first and a new name waits in the profile.
std::int32_t ScreenLeaderBoard::_playerCurrenPosition() { return 0; }

void ScreenLeaderBoard::_changePlayerNickName(const std::string&) {}

void ScreenLeaderBoard::_setConectionStatus(bool online) {
    m_online = online;
    o_refreshOffline();
}

void ScreenLeaderBoard::o_refreshOffline() { o_show(m_statusOffline->_getGraphics(), !m_online && m_shownUnlocked); }

}  // namespace morvi::leaderBoard
