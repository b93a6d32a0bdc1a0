#pragma once
// The controller's side of the leaderboard: the menu's change-nick request
// opens the nickname dialog, and a confirmed name goes to the profile (whose
// nickname signal brings it back to the leaderboard and the extras heading).
// After a level, once the board is open, a better rank than the player had
// is told in a notice, at most once in three minutes.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/AppServices.h"
#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Connection.h"
#include "platform/text/NativeTextInput.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpEnterNickName.h"
#include "popUp/PopUpNotice.h"

namespace morvi::controller {

class LeaderBoardController {
public:
    static inline const std::string RANK_TITLE = "#LEADERBOARD_MESSAGE";
    static inline const std::string RANK_TEXT = "#LEADERBOARD_YOUR_RANK";

    LeaderBoardController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                          const platform::NativeTextInput::Services& services,
                          playerProfile::PlayerProfile& playerProfile, popUp::PopUpBackKeyList& backKeyList,
                          popUp::PopUpNotice& notice);
    LeaderBoardController(const app::AppServices& services, popUp::PopUpBackKeyList& backKeyList,
                          popUp::PopUpNotice& notice);
    ~LeaderBoardController();
    LeaderBoardController(const LeaderBoardController&) = delete;
    LeaderBoardController& operator=(const LeaderBoardController&) = delete;

    // Listens to the menu's change-nick request, and takes the player's rank.
    void _wire(mainMenu::MainMenuMediator& menu);
    void _openChangeNick();
    // Every level result, once the profile holds it, with the player's rank
    // from 0 as the board now has it.
    void _levelCompleted(std::int32_t position);

    popUp::PopUpEnterNickName& _getPopUp() const { return *m_popUpEnterNickName; }

private:
    platform::Runtime& m_runtime;
    playerProfile::PlayerProfile& m_playerProfile;
    popUp::PopUpBackKeyList& m_backKeyList;
    popUp::PopUpNotice& m_notice;
    std::unique_ptr<popUp::PopUpEnterNickName> m_popUpEnterNickName;
    // From 0; the rank the player was last seen at.
    std::optional<std::int32_t> m_position;
    // Last: they end before what their listeners use.
    platform::Connection m_nickSlot, m_menuSlot;
};

}  // namespace morvi::controller
