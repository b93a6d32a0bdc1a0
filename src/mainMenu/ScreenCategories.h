#pragma once
// A screen without content of its own: a column of one button per category.
// It is registered, but no screen or key leads to it.

#include <string>

#include "loaders/vo/levelDef/CategoryDef.h"
#include "mainMenu/ScreenDefault.h"

namespace morvi::mainMenu {

class ScreenCategories : public ScreenDefault {
public:
    explicit ScreenCategories(gui::GUIManager& guiManager);

    // Labelled with the category's id looked up as a text key.
    void _addCategory(const loaders::CategoryDef& category, const std::string& screenId);
    void _init() {}
};

}  // namespace morvi::mainMenu
