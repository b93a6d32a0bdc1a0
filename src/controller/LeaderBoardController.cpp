/*
 * Links the nickname dialog to the player profile and watches the player's rank from level to
 * level. _wire connects the menu and stores the starting rank; each _levelCompleted then compares
 * the new rank with the stored one and may queue a notice.
 */
#include "controller/LeaderBoardController.h"

#include <string>

#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"
#include "leaderBoard/ScreenLeaderBoard.h"

namespace morvi::controller {

LeaderBoardController::LeaderBoardController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                             const platform::NativeTextInput::Services& services,
                                             playerProfile::PlayerProfile& playerProfile,
                                             popUp::PopUpBackKeyList& backKeyList, popUp::PopUpNotice& notice)
    : m_runtime(services.runtime),
      m_playerProfile(playerProfile),
      m_backKeyList(backKeyList),
      m_notice(notice),
      m_popUpEnterNickName(std::make_unique<popUp::PopUpEnterNickName>(guiManager, globalStage, services)) {
    // The dialog hands over its safe form of the name.
    m_nickSlot = m_popUpEnterNickName->SIGNAL_NICK_NAME.connect(
        [this](const std::string& nick) { m_playerProfile._setPlayerName(nick); });
    m_backKeyList._register(*m_popUpEnterNickName, [this] { m_popUpEnterNickName->_backClick(); });
}

LeaderBoardController::LeaderBoardController(const app::AppServices& services, popUp::PopUpBackKeyList& backKeyList,
                                             popUp::PopUpNotice& notice)
    : LeaderBoardController(services.gui, services.hub,
                            {services.runtime, services.textEngine, services.renderer.textures()}, services.profile,
                            backKeyList, notice) {}

// The back key list was given a callback that captures this, so the dialog is unregistered before
// it is destroyed.
LeaderBoardController::~LeaderBoardController() { m_backKeyList._unregister(*m_popUpEnterNickName); }

void LeaderBoardController::_wire(mainMenu::MainMenuMediator& menu) {
    m_menuSlot = menu.SIGNAL_POP_UP_CHANGE_NICK.connect([this] { _openChangeNick(); });
    // Without this starting rank the first level result has nothing to compare with and brings no
    // notice.
    m_position = menu._playerCurrenPosition();
}

void LeaderBoardController::_openChangeNick() { m_popUpEnterNickName->_activate(true); }

void LeaderBoardController::_levelCompleted(std::int32_t position) {
    // The old rank is copied before it is overwritten. The new one is stored even when a check
    // below returns, so the next comparison starts from the latest rank, also while the board is
    // still closed to the player.
    const std::optional<std::int32_t> before = m_position;
    m_position = position;
    if (m_playerProfile._getLevelCompletedCounter() < leaderBoard::ScreenLeaderBoard::LEVEL_NEEDS_TO_OPEN_LEADER_BOARD)
        return;
    // A smaller number is a better rank: from 7 to 4 goes on, from 7 to 7 or 9 stops here.
    if (!before || position >= *before) return;
    // The gate is asked only when there is something to tell.
    const foundation::RandomInTime& gate = foundation::RandomInTime::SHOW_LEADER_BOARD_MESSAGE;
    if (!foundation::Randomizer::_sanceInTime(m_runtime, gate._id, 1, gate._interval)) return;
    popUp::PopUpNotice::Notice notice;
    notice.title = {RANK_TITLE};
    // Ranks count from 0, so position 4 is shown as 5.
    notice.line = {RANK_TEXT, std::to_string(position + 1)};
    m_notice._queue(std::move(notice));
}

}  // namespace morvi::controller
