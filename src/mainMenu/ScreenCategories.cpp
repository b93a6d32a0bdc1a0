/*
 * Turns each category into a button that opens the given screen; the base stacks them in call
 * order below the back button added by the constructor.
 */
#include "mainMenu/ScreenCategories.h"

#include "localisation/Localization.h"

namespace morvi::mainMenu {

ScreenCategories::ScreenCategories(gui::GUIManager& guiManager) : ScreenDefault(guiManager, SCREEN_CATEGORIES) {
    _setLabel(SCREEN_CATEGORIES);
    _addButtonChangeScreen(localisation::Localization::BUTTON_BACK, SCREEN_MAIN_MENU);
}

void ScreenCategories::_addCategory(const loaders::CategoryDef& category, const std::string& screenId) {
    _addButtonChangeScreen(category._categoryID, screenId);
}

}  // namespace morvi::mainMenu
