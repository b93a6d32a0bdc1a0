#pragma once
// A world of level groups: a back button to its category and nothing else.

#include <string>

#include "mainMenu/ScreenDefault.h"

namespace morvi::mainMenu {

class ScreenGroupSelector : public ScreenDefault {
public:
    ScreenGroupSelector(gui::GUIManager& guiManager, const std::string& backId);
};

}  // namespace morvi::mainMenu
