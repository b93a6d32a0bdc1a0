/*
 * Sets up a screen with one constant as id and label and the main menu as back target.
 */
#include "mainMenu/ScreenLevelEditor.h"

namespace morvi::mainMenu {

ScreenLevelEditor::ScreenLevelEditor(gui::GUIManager& guiManager) : ScreenDefault(guiManager, SCREEN_LEVEL_EDITOR) {
    _setLabel(SCREEN_LEVEL_EDITOR);
    _setBackButton(SCREEN_MAIN_MENU);
}

}  // namespace morvi::mainMenu
