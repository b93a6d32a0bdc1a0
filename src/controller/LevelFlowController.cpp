/*
 * Leads the player through a level: start from the menu, preparation, play, pause, result, and on
 * to the next level, the next world or the main menu. The level executor's signals report the
 * stages, and this code passes them to the economy, training and leaderboard listeners and to the
 * dialogs. Buttons of the pause dialog go to the in-game menu mediator, whose own signals then
 * trigger the restart or the way back. m_gameState records which of level, in-game menu and main
 * menu is in force. _createLevelExecutor has to run before a level can be started.
 */
#include "controller/LevelFlowController.h"

#include "app/GameEvents.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "foundation/ProgressStatus.h"
#include "mainMenu/CurrentPath.h"
#include "mainMenu/ScreenDefault.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"

namespace morvi::controller {

namespace {

using app::GameEvents;
using foundation::ProgressStatus;

// Does nothing while no sound model exists, so callers need no check of their own.
void pauseSounds(bool pause) {
    auto* sound = soundEngine::SoundModel::_getInstance();
    if (!sound) return;
    if (pause) sound->_getSoundEngine()._pause();
    else sound->_getSoundEngine()._continue();
}

}  // namespace

// Shell's menu, hideMainMenu and showMainMenu are called without a check and have to be filled in;
// stateChanged, collectOffered and collect may be left empty. The in-game menu starts inactive and
// is switched on when a level is played.
LevelFlowController::LevelFlowController(const app::AppServices& services, DialogsController& dialogs, Shell shell)
    : m_services(services), m_dialogs(dialogs), m_shell(std::move(shell)) {
    popUp::PopUpLevelCompleted& result = dialogs._getLevelCompleted();
    m_inGameMenu = std::make_unique<mainMenu::MainMenuInGameMediator>(services.gui, services.hub, result,
                                                                      services.session);
    m_inGameMenu->_activate(false);
    m_resultInfoBoxes = std::make_unique<ResultInfoBoxesController>(services.gui, services.hub, *m_inGameMenu, result);
    o_wireInGameMenu();
}

void LevelFlowController::_createLevelExecutor(const Listeners& listeners) {
    // The listeners are stored before the level signals are connected, so the handlers find them
    // from the first signal on. Each listener may be null and is tested where it is used.
    m_listeners = listeners;
    m_levelExecute = std::make_unique<engine::LevelExecuteMobileMediator>(m_services.gameCore);
    m_levelExecute->_initMainMenu(m_services.database, m_services.profile, &m_services.hub);
    auto& level = *m_levelExecute;
    // The main menu is hidden before the state changes, so a stateChanged callback runs with the
    // level already in front.
    m_connections += level.SIGNAL_PLAY_GAME.connect([this] {
        m_shell.hideMainMenu();
        _setGameState(STATE_LEVEL);
        m_inGameMenu->_activate(true);
    });
    m_connections += level.SIGNAL_LEVEL_PREPARING.connect([this](const std::string& id) { o_levelPreparing(id); });
    m_connections += level.SIGNAL_LEVEL_START.connect([this](const std::string& id) { o_levelStart(id); });
    m_connections += level.SIGNAL_LEVEL_COMPLETED.connect(
        [this](const std::string& id, const std::string& oldResult, const std::string& newResult, bool buyable,
               bool victoryCurrent, bool victoryFirstTimes, bool victoryAllTime,
               const engine::LevelExecuteAbstractMediator::Golds& addGold, bool worldCompleted,
               bool worldCompletedFirstTime) {
            o_levelCompleted(id, oldResult, newResult, buyable, victoryCurrent, victoryFirstTimes, victoryAllTime,
                             addGold, worldCompleted, worldCompletedFirstTime);
        });
}

void LevelFlowController::_setGameState(std::int32_t state) {
    // Stored before the callback runs, so the callback and whatever it calls see the new state.
    m_gameState = state;
    if (m_shell.stateChanged) m_shell.stateChanged(state);
}

// ---------------------------------------------------------------- from the menus

void LevelFlowController::_startLevelFromMenu(const std::string& levelId) {
    // Until _createLevelExecutor has run, the request is dropped before it can change the screen
    // or a level's status.
    if (!m_levelExecute) return;
    playerProfile::PlayerProfile& profile = m_services.profile;
    if (mainMenu::MainMenuMediator* menu = m_shell.menu())
        menu->_changeScreen(loaders::MainDataBase::_getParentIdbyById(levelId), mainMenu::ScreenDefault::TYPE_START);
    // A level ready to buy opens at a price of 0 coins.
    if (profile._getLevelStatus(levelId) == ProgressStatus::READY_TO_BUY)
        profile._setLevelStatus(levelId, ProgressStatus::READY_TO_PLAY);
    // Read again because the step above may have changed it: a level that was READY_TO_BUY is now
    // READY_TO_PLAY and starts in the same call. With any status other than these two, just the
    // menu screen changes.
    const std::string status = profile._getLevelStatus(levelId);
    if (status == ProgressStatus::READY_TO_PLAY || status == ProgressStatus::COMPLETED)
        m_levelExecute->_selectedLevelIdFromMainMenu(levelId);
}

void LevelFlowController::_buyWorld(const std::string& worldId) {
    // The purchase is checked before anything is booked, so a world the player cannot pay for
    // keeps its status. The status is set after the coins are taken.
    if (!playerProfile::GoldLogic::_canBuyByProductId(worldId)) return;
    playerProfile::GoldLogic::_buyByProductId(worldId);
    m_services.profile._setWorldStatus(worldId, ProgressStatus::READY_TO_PLAY);
}

// ---------------------------------------------------------------- the level

void LevelFlowController::o_levelPreparing(const std::string&) {
    // The checks wait until the pieces stand.
    m_services.gameCore._getGameLogic()._pauseChecking(true);
    // The previous level's bubble goes now; o_levelStart chooses a cell for the new one once the
    // new pieces are known.
    if (m_listeners.economy) m_listeners.economy->_clearVideoBubble();
}

void LevelFlowController::o_levelStart(const std::string& levelId) {
    engine::GameCoreMediator& core = m_services.gameCore;
    // Ends the pause set in o_levelPreparing. The two handlers form a pair: without this call the
    // game logic's checks would stay off during play.
    core._getGameLogic()._pauseChecking(false);
    if (m_listeners.economy)
        m_listeners.economy->_placeVideoBubble(levelId, m_services.stage,
                                               EconomyController::_emptyCells(core._getGameEngine()));
    soundEngine::SoundModel::_playSoundFromFactoryID(17);
    GameEvents::_emit("levelStart", {{"id", levelId}, {"skin", m_services.skin}});
}

void LevelFlowController::o_levelCompleted(const std::string& levelId, const std::string& oldResult,
                                           const std::string& newResult, bool buyable, bool victoryCurrent,
                                           bool victoryFirstTimes, bool victoryAllTime,
                                           const engine::LevelExecuteAbstractMediator::Golds& addGold,
                                           bool worldCompleted, bool worldCompletedFirstTime) {
    playerProfile::PlayerProfile& profile = m_services.profile;
    // A win raises the level's count by one, for example from 2 to 3; a loss leaves it alone.
    if (victoryCurrent) profile._setLevelCompletedTimes(levelId, profile._getLevelCompledTimes(levelId) + 1);
    engine::GameLogicClassic& logic = m_services.gameCore._getGameLogic();
    // The rank the profile keeps after this result: a loss stores none, and a
    // win stores the better of the old rank and its own.
    const std::string stored = profile._getLevelAchievements(levelId).value_or("none");
    // The rank comes from the profile and not from this play. After a loss on a level won earlier,
    // the event therefore carries victory false together with the earlier rank, and goldFish
    // follows that stored rank too.
    GameEvents::_emit("levelResult", {{"id", levelId},
                                      {"victory", victoryCurrent},
                                      {"rank", stored},
                                      {"score", logic._getScoreCalculator()._getTotalScore()},
                                      {"tapsLeft", logic._getLifesCurrent()},
                                      {"goldFish", stored == "ach4"}});
    // The video-collect button only once the feature is open and a video is ready.
    const bool collect =
        profile._getPlayerActionTimes("ENABLED_VIDEO_BUTTON") == 1 && m_shell.collectOffered && m_shell.collectOffered();
    // The trainings hear of the result before the result dialog is filled and shown. The same
    // collect value goes to them and to the menu, so both agree on whether the button is offered.
    if (m_listeners.trainings)
        m_listeners.trainings->_levelCompleted(levelId, oldResult, newResult, buyable, victoryCurrent,
                                               victoryFirstTimes, victoryAllTime, addGold, worldCompleted,
                                               worldCompletedFirstTime, collect);
    m_inGameMenu->_activate(false);
    // The menu takes a plain list of coins, so a result without any is passed as an empty one.
    m_inGameMenu->_levelCompleted(levelId, oldResult, newResult, buyable, victoryCurrent, victoryFirstTimes,
                                  victoryAllTime, addGold.value_or(std::vector<std::int32_t>{}), worldCompleted,
                                  worldCompletedFirstTime, collect);
    popUp::PopUpLevelCompleted& result = m_dialogs._getLevelCompleted();
    // After a loss the next button leads on only to a level already opened.
    result._showNext(victoryCurrent || o_nextLevelOpened(levelId));
    // Activated last, after the content and the next button have been settled.
    result._activate(true);
    // The rank is read from the main menu, so without a menu the leaderboard controller is not
    // told of this result.
    if (mainMenu::MainMenuMediator* menu = m_shell.menu())
        if (m_listeners.leaderBoard) m_listeners.leaderBoard->_levelCompleted(menu->_playerCurrenPosition());
}

bool LevelFlowController::o_nextLevelOpened(const std::string& levelId) const {
    const loaders::MainDataBase& database = m_services.database;
    std::shared_ptr<loaders::LevelDef> next = database._nextLevel(levelId);
    // At a world's end the next button leads to the next world's first level.
    if (!next)
        if (const auto world = database._nextWorld(loaders::MainDataBase::_getParentIdbyById(levelId));
            world && !world->_levels.empty())
            next = world->_levels.front();
    // Stays empty when neither a next level nor a next world's first level was found, as after the
    // last level of the last world; the answer is then false.
    const std::optional<std::string> nextId = next ? database._getID(next) : std::nullopt;
    // Any status but LOCKED counts as opened, so a level that is ready to buy also shows the next
    // button.
    return nextId && m_services.profile._getLevelStatus(*nextId) != ProgressStatus::LOCKED;
}

// ---------------------------------------------------------------- the in-game menu and the result

void LevelFlowController::o_wireInGameMenu() {
    // Two sets of signals meet here. The pause dialog's buttons call into the mediator, and the
    // mediator's signals run this class's steps, so the restart and the return to the menu are
    // each handled in one place.
    mainMenu::MainMenuInGameMediator& m = *m_inGameMenu;
    popUp::PopUpInGameMenu& pause = m_dialogs._getInGameMenu();
    popUp::PopUpWorldCompleted& world = m_dialogs._getWorldCompleted();
    m_connections += m.SIGNAL_INGAME_MENU_SHOWED.connect([this] { o_inGameMenuShowed(); });
    m_connections += m.SIGNAL_INGAME_MENU_HIDEN.connect([this] { o_inGameMenuHiden(); });
    m_connections += m.SIGNAL_INGAME_MENU_RESET_LEVEL.connect([this, &pause] {
        pause._activate(false);
        o_restartLevel();
    });
    m_connections += m.SIGNAL_INGAME_MENU_NEXT_LEVEL.connect([this] {
        m_inGameMenu->_hidePopupLevelCompleted();
        o_nextLevel();
    });
    // Opens the world-completed dialog in place of the result and does not move on yet; the
    // dialog's own signals decide between the next world, the leaderboard and the menu.
    m_connections += m.SIGNAL_INGAME_MENU_NEXT_WORLD.connect([this, &world] {
        m_inGameMenu->_hidePopupLevelCompleted();
        world._activate(true);
    });
    m_connections += m.SIGNAL_INGAME_MENU_BACK_TO_MENU.connect([this, &pause] {
        pause._activate(false);
        o_backToMenu();
    });
    m_connections += m.SIGNAL_GOLD_ANIMATION_FINISH.connect([this] {
        if (m_levelExecute) m_levelExecute->_updateWhenGoldFinish();
    });
    m_connections += m.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT.connect([this] {
        if (m_shell.collect) m_shell.collect();
    });
    // The result's stars and gold-fish boxes are the dialog's own.
    m_connections += pause.SIGNAL_CLOSE.connect([this] { m_inGameMenu->_closeInGameMenu(); });
    m_connections += pause.SIGNAL_RESET.connect([this] { m_inGameMenu->_resetFromInGameMenu(); });
    m_connections += pause.SIGNAL_BACK_TO_MENU.connect([this] { m_inGameMenu->_backTomenuFromInGameMenu(); });
    m_connections += world.SIGNAL_NEXT_WORLD.connect([this] { o_nextWorld(); });
    // The main menu is brought back before its screen is changed, so the leaderboard is the screen
    // left in front.
    m_connections += world.SIGNAL_LEADERBOARD.connect([this, &world] {
        world._activate(false);
        o_backToMenu();
        if (mainMenu::MainMenuMediator* menu = m_shell.menu())
            menu->_changeScreen(mainMenu::ScreenDefault::SCREEN_LEADERBOARDS, mainMenu::ScreenDefault::TYPE_START);
    });
    m_connections += world.SIGNAL_CLOSE.connect([this] { o_backToMenu(); });
}

void LevelFlowController::_openInGameMenu() { m_inGameMenu->_openMainMenuInGame(); }

void LevelFlowController::_closeInGameMenu() { m_inGameMenu->_closeInGameMenu(); }

void LevelFlowController::o_inGameMenuShowed() {
    // Ignores the signal outside a running level. A repeated one finds STATE_IN_GAME_MENU and does
    // not pause the sounds or the core a second time.
    if (m_gameState != STATE_LEVEL) return;
    _setGameState(STATE_IN_GAME_MENU);
    pauseSounds(true);
    m_services.gameCore._activate(false);
    m_inGameMenu->_activate(false);
    popUp::PopUpInGameMenu& pause = m_dialogs._getInGameMenu();
    // The title is set before the dialog appears. Without a current level it is left as it was.
    if (m_levelExecute && m_levelExecute->_getCurrentLevelID()) pause._setLevelTitle(*m_levelExecute->_getCurrentLevelID());
    pause._activate(true);
}

void LevelFlowController::o_inGameMenuHiden() {
    // Undoes o_inGameMenuShowed: state, core, in-game menu, dialog and sounds all go back to play.
    // A step added to one of the two methods usually needs its counterpart in the other.
    _setGameState(STATE_LEVEL);
    mainMenu::CurrentPath::_instance()._setRoot(false);
    m_services.gameCore._activate(true);
    m_inGameMenu->_activate(true);
    m_dialogs._getInGameMenu()._activate(false);
    pauseSounds(false);
}

void LevelFlowController::o_nextWorld() {
    m_dialogs._getWorldCompleted()._activate(false);
    // The level id is copied before o_backToMenu, so the lookup below does not depend on what the
    // executor reports once the menu is back.
    const std::optional<std::string> level = m_levelExecute ? m_levelExecute->_getCurrentLevelID() : std::nullopt;
    o_backToMenu();
    mainMenu::MainMenuMediator* menu = m_shell.menu();
    // By now the player is already in the main menu; without a menu object or a level id the flow
    // just ends there.
    if (!menu || !level) return;
    // The next world's category screen, with that world in front.
    const loaders::MainDataBase& database = m_services.database;
    // The parent lookup is applied twice: the level id gives its world, and the world id gives the
    // category screen opened below.
    const std::string world = loaders::MainDataBase::_getParentIdbyById(*level);
    const auto next = database._nextWorld(world);
    const std::optional<std::string> nextId = next ? database._getID(next) : std::nullopt;
    menu->_changeScreen(loaders::MainDataBase::_getParentIdbyById(world), mainMenu::ScreenDefault::TYPE_START);
    // The world is selected after the screen change, on the screen that shows it. After the last
    // world there is no id, and the screen opens without a selection.
    if (nextId) menu->_selectWorld(*nextId, true);
}

void LevelFlowController::o_restartLevel() {
    // Needs an executor with a current level; otherwise neither the try counter nor the progress
    // is touched.
    if (!m_levelExecute || !m_levelExecute->_getCurrentLevelID()) return;
    playerProfile::PlayerProfile& profile = m_services.profile;
    const std::string& levelId = *m_levelExecute->_getCurrentLevelID();
    // Restarts count only until the level's first win.
    if (profile._getLevelStatus(levelId) != ProgressStatus::COMPLETED)
        profile._setLevelTryToCompleted(levelId, profile._getLevelTryToCompleted(levelId) + 1);
    // The progress kept for this level is reset before the executor sets the level up again, so
    // the new play does not begin with the old play's progress.
    if (m_listeners.levelProgress) m_listeners.levelProgress->_getPlayerProgressMediator()._resetLevel(levelId);
    m_levelExecute->_reset();
    o_backIntoLevel();
}

void LevelFlowController::o_backIntoLevel() {
    // Also from the in-game menu, which paused the game and its sounds.
    if (m_gameState == STATE_IN_GAME_MENU) pauseSounds(false);
    // The state is overwritten after the test above, which depends on the old value. Coming from
    // the result dialog, the state is still STATE_LEVEL and the sounds are left as they are.
    _setGameState(STATE_LEVEL);
    m_services.gameCore._activate(true);
    m_inGameMenu->_activate(true);
}

void LevelFlowController::o_nextLevel() {
    if (!m_levelExecute) return;
    // Coins still on their way are credited before the executor moves on, while the finished level
    // is still the current one.
    m_levelExecute->_goldInstantAdd();
    m_levelExecute->_nextLevel();
    o_backIntoLevel();
}

void LevelFlowController::o_backToMenu() {
    // Payment comes before the menu is shown, so the menu opens on the full amount. The state is
    // not changed here; _menusShown does that.
    _payPendingCoins();
    m_shell.showMainMenu();
}

void LevelFlowController::_payPendingCoins() {
    // A stored result's coins are the player's however far their flares have
    // flown: a save must not hold the result without them. The flares fly on
    // and pay nothing more.
    if (m_levelExecute) m_levelExecute->_goldInstantAdd();
}

void LevelFlowController::_menusShown() {
    // The info boxes belong to the result, so they are hidden before the state callback announces
    // the main menu.
    m_resultInfoBoxes->_hide();
    _setGameState(STATE_MAIN_MENU);
}

void LevelFlowController::_update() { m_resultInfoBoxes->_update(); }

}  // namespace morvi::controller
