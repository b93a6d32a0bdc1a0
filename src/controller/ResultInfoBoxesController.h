#pragma once
// The level-completed dialog's two info boxes, about its stars and about the
// gold fish, opened and closed on what the in-game menu mediator relays from
// the dialog: a tap on the stars or the fish opens its box (the other one
// closes), a tap on the dialog's catcher closes them. They close with the
// dialog too, however it was left.

#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "mainMenu/MainMenuInGameMediator.h"
#include "platform/signals/ConnectionList.h"
#include "popUp/InfoBoxStars.h"
#include "popUp/PopUpLevelCompleted.h"

namespace morvi::controller {

class ResultInfoBoxesController {
public:
    // Everything must outlive the controller.
    ResultInfoBoxesController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                              mainMenu::MainMenuInGameMediator& inGameMenu, popUp::PopUpLevelCompleted& dialog);
    ResultInfoBoxesController(const ResultInfoBoxesController&) = delete;
    ResultInfoBoxesController& operator=(const ResultInfoBoxesController&) = delete;

    void _showStars();
    void _showGoldFish();
    void _hide();
    // Every frame: a box left open by a closed dialog goes.
    void _update();

    popUp::InfoBoxStars& _getStars() { return m_stars; }
    popUp::InfoBoxStars& _getGoldFish() { return m_goldFish; }

private:
    popUp::PopUpLevelCompleted& m_dialog;
    popUp::InfoBoxStars m_stars;
    popUp::InfoBoxStars m_goldFish;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
