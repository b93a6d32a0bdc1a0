#include "controller/BackKeyController.h"

#include "loaders/MainDataBase.h"
#include "mainMenu/ScreenDefault.h"

namespace morvi::controller {

BackKeyController::BackKeyController(DialogsController& dialogs, LevelFlowController& levelFlow,
                                     InGameHudController* hud, std::function<mainMenu::MainMenuMediator*()> menu)
    : m_dialogs(dialogs), m_levelFlow(levelFlow), m_hud(hud), m_menu(std::move(menu)) {}

void BackKeyController::_backClick() {
    const std::int32_t state = m_levelFlow._getGameState();
    if (state == LevelFlowController::STATE_LEVEL && m_hud && m_hud->_backClick()) return;
    // The level-completed dialog leads back to the main menu, the pause menu
    // back into the level.
    if (m_dialogs._backClick()) return;
    if (state == LevelFlowController::STATE_LEVEL) {
        m_levelFlow._openInGameMenu();
        return;
    }
    if (state == LevelFlowController::STATE_IN_GAME_MENU) {
        m_levelFlow._closeInGameMenu();
        return;
    }
    mainMenu::MainMenuMediator* menu = m_menu ? m_menu() : nullptr;
    if (!menu || !menu->_isShowed()) return;
    const std::optional<std::string> current = menu->_getCurrentScreenId();
    if (!current) return;
    if (const auto back = _screenBack(*current)) menu->_changeScreen(*back, mainMenu::ScreenDefault::TYPE_START);
    else m_dialogs._getClose()._activate(true);
}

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
