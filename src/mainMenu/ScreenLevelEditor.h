#pragma once
// Registered, but nothing leads to it: a label and a back button.

#include "mainMenu/ScreenDefault.h"

namespace morvi::mainMenu {

class ScreenLevelEditor : public ScreenDefault {
public:
    explicit ScreenLevelEditor(gui::GUIManager& guiManager);
};

}  // namespace morvi::mainMenu
