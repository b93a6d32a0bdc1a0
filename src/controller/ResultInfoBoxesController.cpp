/*
 * Keeps at most one of the two boxes active: menu signals choose the box, and a check of the
 * dialog in each update closes both.
 */
#include "controller/ResultInfoBoxesController.h"

namespace morvi::controller {

using popUp::InfoBoxStars;

ResultInfoBoxesController::ResultInfoBoxesController(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                                     mainMenu::MainMenuInGameMediator& inGameMenu,
                                                     popUp::PopUpLevelCompleted& dialog)
    : m_dialog(dialog),
      m_stars(guiManager, globalStage),
      m_goldFish(guiManager, globalStage, InfoBoxStars::GOLD_FISH_TITLE, InfoBoxStars::GOLD_FISH_TEXT) {
    m_connections += inGameMenu.SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS.connect([this] { _showStars(); });
    m_connections += inGameMenu.SIGNAL_SHOW_INFOBOX_GOLD_FISH.connect([this] { _showGoldFish(); });
    m_connections += inGameMenu.SIGNAL_HIDE_INFOBOX.connect([this] { _hide(); });
}

void ResultInfoBoxesController::_showStars() {
    // The other box goes first, so the two are never active together, whichever was open before.
    m_goldFish._activate(false);
    m_stars._activate(true);
}

void ResultInfoBoxesController::_showGoldFish() {
    m_stars._activate(false);
    m_goldFish._activate(true);
}

void ResultInfoBoxesController::_hide() {
    m_stars._activate(false);
    m_goldFish._activate(false);
}

void ResultInfoBoxesController::_update() {
    // While the dialog is inactive this runs on every update, so deactivating a box that is
    // already inactive must stay harmless.
    if (!m_dialog._getActivated()) _hide();
}

}  // namespace morvi::controller
