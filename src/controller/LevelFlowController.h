#pragma once
// The level flow: where the player is (a level, the pause menu over it, or
// the menus), a level chosen in the menus, its start, restart and result,
// the next level or world, and the way home. It owns the level executor,
// the in-game menu's mediator and the result's info boxes; the dialogs are
// the dialogs controller's. Where the player is changes in one place only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AppServices.h"
#include "controller/DialogsController.h"
#include "controller/EconomyController.h"
#include "controller/LeaderBoardController.h"
#include "controller/LevelProgressController.h"
#include "controller/ResultInfoBoxesController.h"
#include "controller/TrainingsController.h"
#include "engine/LevelExecuteMobileMediator.h"
#include "mainMenu/MainMenuInGameMediator.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/signals/ConnectionList.h"

namespace morvi::controller {

class LevelFlowController {
public:
    // Where the player is: a level, the in-game menu or the menus.
    static constexpr std::int32_t STATE_LEVEL = 0;
    static constexpr std::int32_t STATE_IN_GAME_MENU = 1;
    static constexpr std::int32_t STATE_MAIN_MENU = 2;

    // What the flow asks of the application around it.
    struct Shell {
        // The menus (null without them).
        std::function<mainMenu::MainMenuMediator*()> menu;
        // Home to the menus, and away from them into a level.
        std::function<void()> showMainMenu;
        std::function<void()> hideMainMenu;
        // The result may offer the coins for a video.
        std::function<bool()> collectOffered;
        // The result's collect button.
        std::function<void()> collect;
        // Where the player is changed.
        std::function<void(std::int32_t state)> stateChanged;
    };
    // The controllers a result and a level start report to; any may be null.
    struct Listeners {
        TrainingsController* trainings = nullptr;
        EconomyController* economy = nullptr;
        LeaderBoardController* leaderBoard = nullptr;
        LevelProgressController* levelProgress = nullptr;
    };

    // Wires the in-game menu and the result's choices; the services and
    // the dialogs must outlive it.
    LevelFlowController(const app::AppServices& services, DialogsController& dialogs, Shell shell);
    LevelFlowController(const LevelFlowController&) = delete;
    LevelFlowController& operator=(const LevelFlowController&) = delete;

    // The level executor over the game core, once the listeners exist.
    void _createLevelExecutor(const Listeners& listeners);

    std::int32_t _getGameState() const { return m_gameState; }
    // The one place where the player's place changes.
    void _setGameState(std::int32_t state);

    // A level chosen in the menus: a level ready to buy opens at 0 coins.
    void _startLevelFromMenu(const std::string& levelId);
    void _buyWorld(const std::string& worldId);
    // The pause menu, as the back key asks for it in a level and out of it.
    void _openInGameMenu();
    void _closeInGameMenu();
    // The menus are shown: the result's boxes go, the player is in the menus.
    void _menusShown();
    // Coins still flying to the counter are the player's now.
    void _payPendingCoins();
    // Every frame.
    void _update();

    engine::LevelExecuteMobileMediator* _getLevelExecute() const { return m_levelExecute.get(); }
    mainMenu::MainMenuInGameMediator& _getInGameMenu() const { return *m_inGameMenu; }
    ResultInfoBoxesController& _getResultInfoBoxes() const { return *m_resultInfoBoxes; }

private:
    void o_wireInGameMenu();
    void o_levelPreparing(const std::string& levelId);
    void o_levelStart(const std::string& levelId);
    void o_levelCompleted(const std::string& levelId, const std::string& oldResult, const std::string& newResult,
                          bool buyable, bool victoryCurrent, bool victoryFirstTimes, bool victoryAllTime,
                          const engine::LevelExecuteAbstractMediator::Golds& addGold, bool worldCompleted,
                          bool worldCompletedFirstTime);
    // The level after this one (at a world's end the next world's first) is
    // open to the player.
    bool o_nextLevelOpened(const std::string& levelId) const;
    // The in-game menu's and the result's choices.
    void o_restartLevel();
    void o_nextLevel();
    void o_backToMenu();
    void o_backIntoLevel();
    void o_inGameMenuShowed();
    void o_inGameMenuHiden();
    void o_nextWorld();

    app::AppServices m_services;
    DialogsController& m_dialogs;
    Shell m_shell;
    Listeners m_listeners;
    std::int32_t m_gameState = STATE_MAIN_MENU;
    std::unique_ptr<mainMenu::MainMenuInGameMediator> m_inGameMenu;
    std::unique_ptr<ResultInfoBoxesController> m_resultInfoBoxes;
    std::unique_ptr<engine::LevelExecuteMobileMediator> m_levelExecute;
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
