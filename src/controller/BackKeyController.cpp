#include "controller/BackKeyController.h"

#include "loaders/MainDataBase.h"
#include "mainMenu/ScreenDefault.h"

namespace morvi::controller {

std::optional<std::string> BackKeyController::_screenBack(const std::string& screenId) {
    using S = mainMenu::ScreenDefault;
    if (screenId == S::SCREEN_MAIN_MENU) return std::nullopt;
    if (screenId == S::SCREEN_PLAY_VIDEO || screenId == S::SCREEN_CREDITS) return S::SCREEN_EXTRA;
    // A world's screen is keyed by its level-database id under its category.
    if (screenId.find('/') != std::string::npos) return loaders::MainDataBase::_getParentIdbyById(screenId);
    // The leaderboards, arena, extras, the categories and the screens without content.
    return S::SCREEN_MAIN_MENU;
}

}  // namespace morvi::controller
