/*
 * Shows only the id and a back button, and records the ids handed over by the menu so that they
 * can be read back later.
 */
#include "mainMenu/ScreenPlaceholder.h"

namespace morvi::mainMenu {

ScreenPlaceholder::ScreenPlaceholder(gui::GUIManager& guiManager, const std::string& idScreen,
                                     const std::string& backId)
    : ScreenDefault(guiManager, idScreen) {
    _setLabel(idScreen);
    _setBackButton(backId);
}

// The screen id is dropped; repeated level ids are kept in call order.
void ScreenPlaceholder::_addLevel(const std::string& levelId, const std::string&) { m_levels.push_back(levelId); }

void ScreenPlaceholder::_setAlert(const std::string& levelId) { m_alerts.push_back(levelId); }

void ScreenPlaceholder::_addWorldItem(const std::string& worldId, const std::string&, const std::string&,
                                      const std::string&) {
    m_worlds.push_back(worldId);
}

}  // namespace morvi::mainMenu
