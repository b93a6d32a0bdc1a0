#pragma once
// Connects a running level with the menus: the pause button shown during a
// level, the filling of the level-completed dialog when a level ends, and
// one set of signals for the player's choices in the in-game menu and in the
// level-completed dialog. It keeps no game state: the controller does.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerSession.h"
#include "popUp/PopUpLevelCompleted.h"

namespace morvi::mainMenu {

class MainMenuInGameMediator {
public:
    MainMenuInGameMediator(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                           popUp::PopUpLevelCompleted& popUpLevelCompleted, playerProfile::PlayerSession& playerSession);
    ~MainMenuInGameMediator();
    MainMenuInGameMediator(const MainMenuInGameMediator&) = delete;
    MainMenuInGameMediator& operator=(const MainMenuInGameMediator&) = delete;

    // The pause button on or off; its holder stays on the layer.
    void _activate(bool activate);
    void _openMainMenuInGame() { SIGNAL_INGAME_MENU_SHOWED.dispatch(); }
    void _closeInGameMenu() { SIGNAL_INGAME_MENU_HIDEN.dispatch(); }
    void _resetFromInGameMenu() { SIGNAL_INGAME_MENU_RESET_LEVEL.dispatch(); }
    void _backTomenuFromInGameMenu() { SIGNAL_INGAME_MENU_BACK_TO_MENU.dispatch(); }
    void _nextFromLevelCompleted() { SIGNAL_INGAME_MENU_NEXT_LEVEL.dispatch(); }
    void _nextFromWorld() { SIGNAL_INGAME_MENU_NEXT_WORLD.dispatch(); }
    // Both signal first and then close the dialog.
    void _resetFromLevelCompleted();
    void _backToMainMenu();
    void _hidePopupLevelCompleted() { m_popUpLevelCompleted._activate(false); }
    // Fills the dialog; the controller opens it.
    void _levelCompleted(const std::string& levelId, const std::string& oldResult, const std::string& newResult,
                         bool buyable, bool victoryCurrent, bool victoryFirstTimes, bool victoryAllTime,
                         const std::vector<std::int32_t>& addGold, bool worldCompleted, bool worldCompletedFirstTime,
                         bool showCollectButton);
    void _update() {}

    gui::ButtonMorviIcon& _getPauseButton() const { return *m_pauseButton; }
    gui::GSpriteGUI* _getPauseHolder() const { return m_holder; }

    platform::Signal<> SIGNAL_INGAME_MENU_SHOWED;
    platform::Signal<> SIGNAL_INGAME_MENU_HIDEN;
    platform::Signal<> SIGNAL_INGAME_MENU_RESET_LEVEL;
    platform::Signal<> SIGNAL_INGAME_MENU_NEXT_LEVEL;
    platform::Signal<> SIGNAL_INGAME_MENU_NEXT_WORLD;
    platform::Signal<> SIGNAL_INGAME_MENU_BACK_TO_MENU;
    platform::Signal<> SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT;
    platform::Signal<> SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS;
    platform::Signal<> SIGNAL_SHOW_INFOBOX_GOLD_FISH;
    platform::Signal<> SIGNAL_HIDE_INFOBOX;
    platform::Signal<> SIGNAL_GOLD_ANIMATION_FINISH;

private:
    gui::GUIManager& m_guiManager;
    foundation::IGlobalStage& m_globalStage;
    popUp::PopUpLevelCompleted& m_popUpLevelCompleted;
    playerProfile::PlayerSession& m_playerSession;
    gui::GSpriteGUI* m_holder;
    std::unique_ptr<gui::ButtonMorviIcon> m_pauseButton;
    platform::ConnectionList m_slots;
};

}  // namespace morvi::mainMenu
