/*
 * Sets up a screen whose id and label share one constant, while the caller picks the back target.
 */
#include "mainMenu/ScreenGroupSelector.h"

namespace morvi::mainMenu {

ScreenGroupSelector::ScreenGroupSelector(gui::GUIManager& guiManager, const std::string& backId)
    : ScreenDefault(guiManager, SCREEN_CATEGORIES) {
    _setLabel(SCREEN_CATEGORIES);
    _setBackButton(backId);
}

}  // namespace morvi::mainMenu
