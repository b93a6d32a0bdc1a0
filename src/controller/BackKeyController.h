#pragma once
// The back key, once nothing on the stage has the focus, takes the front-most
// thing first: in a level an info box or the message; then the dialog opened
// last; then the pause menu (opened in a level, closed over it); in the menus
// the screen it goes back to. Among the menu screens: leaderboards, arena and
// extras to the main menu, video and credits to the extras, a world to its
// category, a category to the main menu. The main menu screen itself has no
// screen to go back to: the key opens the quit dialog there.

#include <functional>
#include <optional>
#include <string>

#include "controller/DialogsController.h"
#include "controller/InGameHudController.h"
#include "controller/LevelFlowController.h"
#include "mainMenu/MainMenuMediator.h"

namespace morvi::controller {

class BackKeyController {
public:
    // All must outlive it; the HUD's controller may be null, the menus
    // function may give null.
    BackKeyController(DialogsController& dialogs, LevelFlowController& levelFlow, InGameHudController* hud,
                      std::function<mainMenu::MainMenuMediator*()> menu);

    void _backClick();

    // The screen to change to, or none on the main menu screen.
    static std::optional<std::string> _screenBack(const std::string& screenId);

private:
    DialogsController& m_dialogs;
    LevelFlowController& m_levelFlow;
    InGameHudController* m_hud;
    std::function<mainMenu::MainMenuMediator*()> m_menu;
};

}  // namespace morvi::controller
