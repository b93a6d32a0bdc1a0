#pragma once
// The controller's side of the leaderboard: the menu's change-nick request
// opens the nickname dialog, and a confirmed name goes to the profile (whose
// nickname signal brings it back to the leaderboard and the extras heading).

#include <memory>

#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/text/NativeTextInput.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpEnterNickName.h"

namespace morvi::controller {

class LeaderBoardController {
public:
    LeaderBoardController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                          const platform::NativeTextInput::Services& services,
                          playerProfile::PlayerProfile& playerProfile, popUp::PopUpBackKeyList& backKeyList);
    ~LeaderBoardController();
    LeaderBoardController(const LeaderBoardController&) = delete;
    LeaderBoardController& operator=(const LeaderBoardController&) = delete;

    // Listens to the menu's change-nick request.
    void _wire(mainMenu::MainMenuMediator& menu);
    void _openChangeNick();

    popUp::PopUpEnterNickName& _getPopUp() const { return *m_popUpEnterNickName; }

private:
    playerProfile::PlayerProfile& m_playerProfile;
    popUp::PopUpBackKeyList& m_backKeyList;
    std::unique_ptr<popUp::PopUpEnterNickName> m_popUpEnterNickName;
    mainMenu::MainMenuMediator* m_menu = nullptr;
    platform::SlotId m_menuSlot = 0;
};

}  // namespace morvi::controller
