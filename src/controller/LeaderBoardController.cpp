#include "controller/LeaderBoardController.h"

namespace morvi::controller {

LeaderBoardController::LeaderBoardController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                             const platform::NativeTextInput::Services& services,
                                             playerProfile::PlayerProfile& playerProfile,
                                             popUp::PopUpBackKeyList& backKeyList)
    : m_playerProfile(playerProfile),
      m_backKeyList(backKeyList),
      m_popUpEnterNickName(std::make_unique<popUp::PopUpEnterNickName>(guiManager, globalStage, services)) {
    // The dialog hands over its safe form of the name.
    m_popUpEnterNickName->SIGNAL_NICK_NAME.add([this](const std::string& nick) { m_playerProfile._setPlayerName(nick); });
    m_backKeyList._register(*m_popUpEnterNickName, [this] { m_popUpEnterNickName->_backClick(); });
}

LeaderBoardController::~LeaderBoardController() {
    if (m_menu) m_menu->SIGNAL_POP_UP_CHANGE_NICK.remove(m_menuSlot);
    m_backKeyList._unregister(*m_popUpEnterNickName);
}

void LeaderBoardController::_wire(mainMenu::MainMenuMediator& menu) {
    if (m_menu) m_menu->SIGNAL_POP_UP_CHANGE_NICK.remove(m_menuSlot);
    m_menu = &menu;
    m_menuSlot = menu.SIGNAL_POP_UP_CHANGE_NICK.add([this] { _openChangeNick(); });
}

void LeaderBoardController::_openChangeNick() { m_popUpEnterNickName->_activate(true); }

}  // namespace morvi::controller
