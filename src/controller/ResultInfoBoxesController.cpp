#include "controller/ResultInfoBoxesController.h"

namespace morvi::controller {

using popUp::InfoBoxStars;

ResultInfoBoxesController::ResultInfoBoxesController(gui::GUIManager& guiManager,
                                                     foundation::IGlobalStage& globalStage,
                                                     mainMenu::MainMenuInGameMediator& inGameMenu,
                                                     popUp::PopUpLevelCompleted& dialog)
    : m_inGameMenu(inGameMenu),
      m_dialog(dialog),
      m_stars(guiManager, globalStage),
      m_goldFish(guiManager, globalStage, InfoBoxStars::GOLD_FISH_TITLE, InfoBoxStars::GOLD_FISH_TEXT) {
    m_starsSlot = m_inGameMenu.SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS.add([this] { _showStars(); });
    m_goldFishSlot = m_inGameMenu.SIGNAL_SHOW_INFOBOX_GOLD_FISH.add([this] { _showGoldFish(); });
    m_hideSlot = m_inGameMenu.SIGNAL_HIDE_INFOBOX.add([this] { _hide(); });
}

ResultInfoBoxesController::~ResultInfoBoxesController() {
    m_inGameMenu.SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS.remove(m_starsSlot);
    m_inGameMenu.SIGNAL_SHOW_INFOBOX_GOLD_FISH.remove(m_goldFishSlot);
    m_inGameMenu.SIGNAL_HIDE_INFOBOX.remove(m_hideSlot);
}

void ResultInfoBoxesController::_showStars() {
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
    if (!m_dialog._getActivated()) _hide();
}

}  // namespace morvi::controller
