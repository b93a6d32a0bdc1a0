#include "controller/MainMobilePreview.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "config/GraphicsDatabase.h"
#include "controller/BackKeyController.h"
#include "controller/DemoRegistry.h"
#include "controller/TextOnScreen.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "mainMenu/CurrentPath.h"
#include "foundation/Constants.h"
#include "foundation/ProgressStatus.h"
#include "foundation/ScreenMetrics.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/DictonaryDatabase.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/playlist/PlaylistDefinitions.h"
#include "utils/analytics/AnalyticsHelper.h"
#include "utils/connection/InternetConnectionFactory.h"

namespace morvi::controller {

namespace {

using app::GameEvents;
using foundation::Constants;
using foundation::ProgressStatus;

constexpr double kMemoryConfirmedBytes = 250.0 * 1024 * 1024;

}  // namespace

const app::MainAbstract::Host& MainMobilePreview::o_settings(const Host& host) {
    Constants::_FOR_PRESSKIT = false;
    Constants::_LOAD_EXPORTED_LEVELS = true;
    Constants::_PARALER_LOAD_ATLAS = 5;
    Constants::_PARALER_LOAD_ATLAS_TIMEOUT = 0;
    return host;
}

MainMobilePreview::MainMobilePreview(const Host& host) : MainAbstract(o_settings(host)) {
    if (host.http) m_connection = utils::InternetConnectionFactory::_create(host.runtime, *host.http);
}

MainMobilePreview::~MainMobilePreview() {
    playerProfile::GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.remove(m_coinsSlot);
    if (m_foreground && m_guiManager) m_guiManager->_getLayer()._removeChild(m_foreground->_getGraphics());
}

mainMenu::MainMenuMediator* MainMobilePreview::_getMainMenu() const {
    return dynamic_cast<mainMenu::MainMenuMediator*>(m_mainMenuMediator.get());
}

void MainMobilePreview::o_startLoadings() {
    m_localNotifications = std::make_unique<platform::LocalNotifications>(
        m_runtime, m_storeFolder.empty() ? platform::LocalStore::defaultFolder() : m_storeFolder);
    foundation::ScreenMetrics::Input in;
    const platform::Stage& stage = m_runtime.stage();
    in.fullScreenWidth = m_runtime.device().screenWidth;
    in.fullScreenHeight = m_runtime.device().screenHeight;
    in.stageWidth = stage.width();
    in.stageHeight = stage.height();
    // The stage is the drawing area, window or full screen alike.
    in.fullScreen = false;
    const playerProfile::DictonaryDatabase global(m_localStorage->_getGlobalDataStorage());
    const platform::Value adFree = global._getAtributteValue("globalPayment", "globalPayment");
    in.adFree = adFree.isText() && adFree.asText() == "true";
    in.memoryConfirmed = m_runtime.device().freeMemoryBytes >= kMemoryConfirmedBytes;
    in.bannerDraw1 = m_runtime.random();
    in.bannerDraw2 = m_runtime.random();
    const auto metrics = foundation::ScreenMetrics::_compute(in);
    foundation::ScreenMetrics::_apply(metrics);
    // Large screens keep the atlas pages' pixel copies to rebuild textures
    // after a lost GPU context; this renderer reports a lost context instead
    // of restoring it, so nothing would read them: they go once uploaded.
    Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = true;
    gui::PositionManager::_setDefinitions(gui::MobilePositionDefinitions()._getDefinitions());
    gui::PositionManager::_init(metrics.layout.stageWidth, metrics.layout.stageHeight, metrics.layout.scale);
    Constants::_ALLOW_INTRO = false;
    MainAbstract::o_startLoadings();
    if (m_connection) m_connection->_connected.add([this](bool online) { o_conectedOnInternet(online); });
}

void MainMobilePreview::o_conectedOnInternet(bool online) {
    m_online = online;
    if (m_adsManager) m_adsManager->_setOnline(online);
    m_conectionStatusRegister._report(online);
}

void MainMobilePreview::o_create_GameCoreMediator() {
    m_tutorialViewPort = std::make_unique<gui::TutorialViewPortManager>(*m_guiManager, *m_globalStage, true);
    m_buttonAreaInvisible = std::make_unique<gui::ButtonAreaInvisibleScale4Advanced>(*m_guiManager);
    playerProfile::GoldLogic::_init();
    m_gameCoreMediator = o_newGameCoreMediator();
    m_gameCoreMediator->_activate(false);
    m_inGameHudController = std::make_unique<InGameHudController>(*m_gameCoreMediator, *m_guiManager, *m_globalStage,
                                                                  [this] { return m_runtime.getTimer(); });
    // The recording hand exists only with its setting on, which nothing sets.
    if (Constants::_CREATE_HAND_HELPER) {
        m_mouseCursor = std::make_unique<ingame::MouseCursor>(*m_globalStage);
        m_guiManager->_getLayer()._addChild(m_mouseCursor->_getGraphics());
    }
}

void MainMobilePreview::o_created_completed_MainDatabase_Profile_MainMenuMediator() {
    MainAbstract::o_created_completed_MainDatabase_Profile_MainMenuMediator();
    playerProfile::GoldLogic::_setDefaultCoins(m_playerProfile->_getPlayerSoftCurrency());
    if (m_gameCoreMediator && m_inGameHudController && m_tutorialViewPort)
        m_levelProgressController = std::make_unique<LevelProgressController>(
            *m_gameCoreMediator, *m_playerProfile, *m_guiManager, *m_globalStage, *m_tutorialViewPort,
            *m_inGameHudController, [this] { return m_runtime.getTimer(); });
    // Every change of the balance is written back to the profile.
    m_coinsSlot = playerProfile::GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.add([this](std::int32_t balance) {
        if (m_playerProfile) m_playerProfile->_setPlayerSoftCurrency(balance);
        GameEvents::_emit("coins", {{"balance", balance}});
    });
    o_wireMenus();
}

void MainMobilePreview::o_finalInit() {
    MainAbstract::o_finalInit();
    o_wireAds();
    o_createDialogs();
    o_createTrainings();
    o_createEconomy();
    m_levelExecute = std::make_unique<engine::LevelExecuteMobileMediator>(*m_gameCoreMediator);
    m_levelExecute->_initMainMenu(*m_mainDatabase, *m_playerProfile, m_globalStage.get());
    auto& level = *m_levelExecute;
    level.SIGNAL_PLAY_GAME.add([this] {
        o_hideMainMenu();
        o_setGameState(STATE_LEVEL);
        if (m_inGameMenu) m_inGameMenu->_activate(true);
    });
    level.SIGNAL_LEVEL_PREPARING.add([this](const std::string& id) { o_levelPreparing(id); });
    level.SIGNAL_LEVEL_START.add([this](const std::string& id) { o_levelStart(id); });
    level.SIGNAL_LEVEL_RESET.add([this](const std::string& id) { o_levelReset(id); });
    level.SIGNAL_LEVEL_COMPLETED.add(
        [this](const std::string& id, const std::string& oldResult, const std::string& newResult, bool buyable,
               bool victoryCurrent, bool victoryFirstTimes, bool victoryAllTime,
               const engine::LevelExecuteAbstractMediator::Golds& addGold, bool worldCompleted,
               bool worldCompletedFirstTime) {
            o_levelCompleted(id, oldResult, newResult, buyable, victoryCurrent, victoryFirstTimes, victoryAllTime,
                             addGold, worldCompleted, worldCompletedFirstTime);
        });
}

// ---------------------------------------------------------------- level flow

void MainMobilePreview::o_startLevelFromMenu(const std::string& levelId) {
    if (!m_levelExecute || !m_playerProfile) return;
    if (mainMenu::MainMenuMediator* menu = _getMainMenu())
        menu->_changeScreen(loaders::MainDataBase::_getParentIdbyById(levelId), mainMenu::ScreenDefault::TYPE_START);
    // A level ready to buy opens at a price of 0 coins.
    if (m_playerProfile->_getLevelStatus(levelId) == ProgressStatus::READY_TO_BUY)
        m_playerProfile->_setLevelStatus(levelId, ProgressStatus::READY_TO_PLAY);
    const std::string status = m_playerProfile->_getLevelStatus(levelId);
    if (status == ProgressStatus::READY_TO_PLAY || status == ProgressStatus::COMPLETED)
        m_levelExecute->_selectedLevelIdFromMainMenu(levelId);
}

void MainMobilePreview::o_buyWorld(const std::string& worldId) {
    if (!m_playerProfile || !playerProfile::GoldLogic::_canBuyByProductId(worldId)) return;
    playerProfile::GoldLogic::_buyByProductId(worldId);
    m_playerProfile->_setWorldStatus(worldId, ProgressStatus::READY_TO_PLAY);
}

void MainMobilePreview::o_levelPreparing(const std::string&) {
    // The checks wait until the pieces stand; the level title, progress gates
    // and solution hints join here as they land.
    m_gameCoreMediator->_getGameLogic()._pauseChecking(true);
    if (m_economy) m_economy->_clearVideoBubble();
}

void MainMobilePreview::o_levelStart(const std::string& levelId) {
    m_gameCoreMediator->_getGameLogic()._pauseChecking(false);
    if (m_economy && m_gStage)
        m_economy->_placeVideoBubble(levelId, *m_gStage,
                                     EconomyController::_emptyCells(m_gameCoreMediator->_getGameEngine()));
    soundEngine::SoundModel::_playSoundFromFactoryID(17);
    GameEvents::_emit("levelStart", {{"id", levelId}, {"skin", m_currentSkin}});
}

void MainMobilePreview::o_levelReset(const std::string&) {
    // The progress gates restart the level's hints here once they land.
}

void MainMobilePreview::o_levelCompleted(const std::string& levelId, const std::string& oldResult,
                                         const std::string& newResult, bool buyable, bool victoryCurrent,
                                         bool victoryFirstTimes, bool victoryAllTime,
                                         const engine::LevelExecuteAbstractMediator::Golds& addGold,
                                         bool worldCompleted, bool worldCompletedFirstTime) {
    if (victoryCurrent)
        m_playerProfile->_setLevelCompletedTimes(levelId, m_playerProfile->_getLevelCompledTimes(levelId) + 1);
    engine::GameLogicClassic& logic = m_gameCoreMediator->_getGameLogic();
    // The rank the profile keeps after this result: a loss stores none, and a
    // win stores the better of the old rank and its own.
    const std::string stored = m_playerProfile->_getLevelAchievements(levelId).value_or("none");
    GameEvents::_emit("levelResult", {{"id", levelId},
                                      {"victory", victoryCurrent},
                                      {"rank", stored},
                                      {"score", logic._getScoreCalculator()._getTotalScore()},
                                      {"tapsLeft", logic._getLifesCurrent()},
                                      {"goldFish", stored == "ach4"}});
    // The video-collect button only once the feature is open and a video is ready.
    const bool collect = m_playerProfile->_getPlayerActionTimes("ENABLED_VIDEO_BUTTON") == 1 && m_adsManager &&
                         m_adsManager->_isVideoAdReady();
    if (m_trainings)
        m_trainings->_levelCompleted(levelId, oldResult, newResult, buyable, victoryCurrent, victoryFirstTimes,
                                     victoryAllTime, addGold, worldCompleted, worldCompletedFirstTime, collect);
    m_inGameMenu->_activate(false);
    m_inGameMenu->_levelCompleted(levelId, oldResult, newResult, buyable, victoryCurrent, victoryFirstTimes,
                                  victoryAllTime, addGold.value_or(std::vector<std::int32_t>{}), worldCompleted,
                                  worldCompletedFirstTime, collect);
    // After a loss the next button leads on only to a level already opened.
    m_popUpLevelCompleted->_showNext(victoryCurrent || o_nextLevelOpened(levelId));
    m_popUpLevelCompleted->_activate(true);
    if (mainMenu::MainMenuMediator* menu = _getMainMenu())
        m_leaderBoardController->_levelCompleted(menu->_playerCurrenPosition());
}

bool MainMobilePreview::o_nextLevelOpened(const std::string& levelId) const {
    const loaders::MainDataBase& database = *m_mainDatabase;
    std::shared_ptr<loaders::LevelDef> next = database._nextLevel(levelId);
    // At a world's end the next button leads to the next world's first level.
    if (!next)
        if (const auto world = database._nextWorld(loaders::MainDataBase::_getParentIdbyById(levelId));
            world && !world->_levels.empty())
            next = world->_levels.front();
    const std::optional<std::string> nextId = next ? database._getID(next) : std::nullopt;
    return nextId && m_playerProfile->_getLevelStatus(*nextId) != "LOCKED";
}

// ---------------------------------------------------------------- dialogs

void MainMobilePreview::o_createDialogs() {
    gui::GUIManager& gui = *m_guiManager;
    foundation::GlobalStage& hub = *m_globalStage;
    m_notice = std::make_unique<popUp::PopUpNotice>(gui, hub);
    m_popUpClose = std::make_unique<popUp::PopUpCloseApplication>(gui, hub);
    m_popUpClose->SIGNAL_YES.add([this] { o_closeAplication(); });
    m_popUpComingSoon = std::make_unique<popUp::PopUpComingSoon>(gui, hub);
    m_popUpGoOnline = std::make_unique<popUp::PopUpGoOnlineCollectAdds>(gui, hub);
    m_conectionStatusRegister._register(m_popUpGoOnline.get());
    m_popUpNoAds = std::make_unique<popUp::PopUpNoAdsAvaible>(gui, hub);
    m_conectionStatusRegister._register(m_popUpNoAds.get());
    m_popUpWorldCompleted = std::make_unique<popUp::PopUpWorldCompleted>(gui, hub);
    m_popUpInGameMenu = std::make_unique<popUp::PopUpInGameMenu>(gui, hub, m_runtime);
    m_popUpLevelCompleted = std::make_unique<popUp::PopUpLevelCompleted>(gui, hub, m_runtime);
    m_inGameMenu = std::make_unique<mainMenu::MainMenuInGameMediator>(gui, hub, *m_popUpLevelCompleted,
                                                                      *m_playerSession);
    m_inGameMenu->_activate(false);
    m_resultInfoBoxes = std::make_unique<ResultInfoBoxesController>(gui, hub, *m_inGameMenu, *m_popUpLevelCompleted);
    o_wireInGameMenu();

    m_backKeyList._register(*m_popUpClose, [this] { m_popUpClose->_backClick(); });
    m_backKeyList._register(*m_popUpComingSoon, [this] { m_popUpComingSoon->_backClick(); });
    m_leaderBoardController = std::make_unique<LeaderBoardController>(
        gui, hub, platform::NativeTextInput::Services{m_runtime, m_textEngine, m_renderer.textures()}, *m_playerProfile,
        m_backKeyList, *m_notice);
    if (mainMenu::MainMenuMediator* menu = _getMainMenu()) m_leaderBoardController->_wire(*menu);
    m_backKeyList._register(*m_popUpGoOnline);
    m_backKeyList._register(*m_popUpNoAds, [this] { m_popUpNoAds->_backClick(); });
    m_backKeyList._register(*m_popUpWorldCompleted, [this] { m_popUpWorldCompleted->_backClick(); });
    m_backKeyList._register(*m_popUpInGameMenu, [this] { m_popUpInGameMenu->_backClick(); });
    m_backKeyList._register(*m_popUpLevelCompleted, [this] { m_popUpLevelCompleted->_backClick(); });

    m_watchedDialogs = {{"PopUpCloseApplication", m_popUpClose.get(), false},
                        {"PopUpComingSoon", m_popUpComingSoon.get(), false},
                        {"PopUpGoOnlineCollectAdds", m_popUpGoOnline.get(), false},
                        {"PopUpNoAdsAvaible", m_popUpNoAds.get(), false},
                        {"PopUpEnterNickName", &m_leaderBoardController->_getPopUp(), false},
                        {"PopUpNotice", m_notice.get(), false},
                        {"PopUpWorldCompleted", m_popUpWorldCompleted.get(), false},
                        {"PopUpInGameMenu", m_popUpInGameMenu.get(), false},
                        {"PopUpLevelCompleted", m_popUpLevelCompleted.get(), false}};
    if (m_inGameHudController) {
        m_watchedDialogs.push_back({"InfoBoxLifes", &m_inGameHudController->_getInfoBoxLifes(), false});
        m_watchedDialogs.push_back({"InfoBoxGoldFish", &m_inGameHudController->_getInfoBoxGoldFish(), false});
    }
}

void MainMobilePreview::o_createTrainings() {
    m_trainings = std::make_unique<TrainingsController>(*m_playerProfile, *m_guiManager, *m_globalStage, m_runtime,
                                                        m_rewardedVideo.get(), m_notice.get());
    TrainingsController& t = *m_trainings;
    m_conectionStatusRegister._register(&t._getWindowMediator());
    if (mainMenu::MainMenuMediator* menu = _getMainMenu()) {
        t._addButton({[menu](bool visible) { menu->_achievemetnsButtonVisible(visible); },
                      [menu](bool on) { menu->_achievemetnsButtonLighting(on); },
                      [menu] { menu->_achievemetnsButtonNew(); }});
        menu->SIGNAL_POP_UP_OPEN_ACHIEVEMETNS.add([this] { m_trainings->_open(); });
    }
    for (achievements::ButtonMorviAchievemets* b :
         {&m_popUpInGameMenu->_getAchievementsButton(), &m_popUpLevelCompleted->_getAchievementsButton()})
        t._addButton({[b](bool visible) { b->_achievementsButtonVisible(visible); },
                      [b](bool on) { b->_achievemetnsButtonLighting(on); }, [b] { b->_achievemetnsButtonNew(); }});
    m_popUpInGameMenu->SIGNAL_OPEN_ACHIEVEMETNS.add([this] { m_trainings->_open(); });
    m_popUpLevelCompleted->SIGNAL_OPEN_ACHIEVEMETNS.add([this] { m_trainings->_open(); });
    m_backKeyList._register(t._getBasicInfo(), [&t] { t._getBasicInfo()._activate(false); });
    m_backKeyList._register(t._getSprintInfo(), [&t] { t._getSprintInfo()._activate(false); });
    m_backKeyList._register(t._getWindow(), [&t] { t._close(); });
    // The window opens over these two, so the back key must reach it first.
    m_backKeyList._unregister(*m_popUpInGameMenu);
    m_backKeyList._unregister(*m_popUpLevelCompleted);
    m_backKeyList._register(*m_popUpInGameMenu, [this] { m_popUpInGameMenu->_backClick(); });
    m_backKeyList._register(*m_popUpLevelCompleted, [this] { m_popUpLevelCompleted->_backClick(); });
    m_watchedDialogs.push_back({"PopUpGlobalAchievements", &t._getWindow(), false});
    m_watchedDialogs.push_back({"PopUpGAchBasicInfo", &t._getBasicInfo(), false});
    m_watchedDialogs.push_back({"PopUpGAchSprintInfo", &t._getSprintInfo(), false});
    t._initAfterEvents();
}

void MainMobilePreview::o_createEconomy() {
    m_economy = std::make_unique<EconomyController>(
        m_runtime, *m_ads, *m_playerProfile, *m_guiManager, *m_globalStage,
        EconomyController::_worldIds(*m_mainDatabase),
        EconomyController::Pause{[this] { o_deactivate(); }, [this] { o_activated(); }},
        [this] { return dynamic_cast<ingame::InGameGUI*>(m_gameCoreMediator->_getInGameGui()); },
        [this](const std::string& world, std::int32_t type, double left) {
            if (mainMenu::MainMenuMediator* menu = _getMainMenu()) menu->_setLockTime(world, type, left);
        },
        m_notice.get());
    EconomyController& e = *m_economy;
    const playerProfile::DictonaryDatabase global(m_localStorage->_getGlobalDataStorage());
    const platform::Value adFree = global._getAtributteValue("globalPayment", "globalPayment");
    e._setAdFree(adFree.isText() && adFree.asText() == "true");
    e._getAdvertisement()._setConectionStatus(m_online);
    e._getWorldTimeLock()._setConectionStatus(m_online);
    m_conectionStatusRegister._register(&e._getAdvertisement());
    m_conectionStatusRegister._register(&e._getWorldTimeLock());
    e._gateInterstitials(*m_popUpInGameMenu, *m_popUpClose);
    if (mainMenu::MainMenuMediator* menu = _getMainMenu())
        menu->SIGNAL_POP_UP_SHOP_SKIN.add([this] { m_economy->_openShop(); });
    m_backKeyList._register(e._getShop(), [&e] { e._getShop()._backClick(); });
    m_backKeyList._register(e._getPopUpOffer(), [&e] { e._getPopUpOffer()._backClick(); });
    m_watchedDialogs.push_back({"PopUpShop", &e._getShop(), false});
    m_watchedDialogs.push_back({"PopUpOffer", &e._getPopUpOffer(), false});
    // The collected video bubble offers the rewarded video, or says there is none.
    e._setVideoOffer([this] {
        if (!m_rewardedVideo) return;
        if (m_rewardedVideo->_isVideoReady()) m_rewardedVideo->_showVideo(m_economy.get());
        else popUp::PopUpNoAdsAvaible::Activate();
    });
}

void MainMobilePreview::o_createCornerButtons() {
    m_coinCounter = std::make_unique<CoinCounterController>(*m_guiManager, *m_globalStage);
    m_cornerButtons = std::make_unique<CornerButtonsController>(
        *m_guiManager, *m_globalStage, m_runtime, *m_playerProfile, *m_soundModel, [this](const std::string& id) {
            m_localStorage->_setLanguage(id);
            m_currentLngId = id;
        });
    popUp::PopUpLocalization& languages = m_cornerButtons->_getPopUp();
    m_backKeyList._register(languages, [&languages] { languages._backClick(); });
    m_watchedDialogs.push_back({"PopUpLocalization", &languages, false});
}

void MainMobilePreview::o_setGameState(std::int32_t state) {
    m_gameState = state;
    // The pause menu hides the tutorial's hands and message until play goes on.
    if (m_levelProgressController) m_levelProgressController->_setCovered(state == STATE_IN_GAME_MENU);
    if (!m_cornerButtons) return;
    using Place = CornerButtonsController::Place;
    m_cornerButtons->_showFor(state == STATE_MAIN_MENU      ? Place::Menus
                              : state == STATE_IN_GAME_MENU ? Place::InGameMenu
                                                            : Place::Level);
}

void MainMobilePreview::o_wireInGameMenu() {
    mainMenu::MainMenuInGameMediator& m = *m_inGameMenu;
    m.SIGNAL_INGAME_MENU_SHOWED.add([this] { o_inGameMenuShowed(); });
    m.SIGNAL_INGAME_MENU_HIDEN.add([this] { o_inGameMenuHiden(); });
    m.SIGNAL_INGAME_MENU_RESET_LEVEL.add([this] {
        m_popUpInGameMenu->_activate(false);
        o_restartLevel();
    });
    m.SIGNAL_INGAME_MENU_NEXT_LEVEL.add([this] {
        m_inGameMenu->_hidePopupLevelCompleted();
        o_nextLevel();
    });
    m.SIGNAL_INGAME_MENU_NEXT_WORLD.add([this] {
        m_inGameMenu->_hidePopupLevelCompleted();
        m_popUpWorldCompleted->_activate(true);
    });
    m.SIGNAL_INGAME_MENU_BACK_TO_MENU.add([this] {
        m_popUpInGameMenu->_activate(false);
        o_backToMenu();
    });
    m.SIGNAL_GOLD_ANIMATION_FINISH.add([this] { m_levelExecute->_updateWhenGoldFinish(); });
    m.SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT.add([this] { o_collectFromAdvertisement(); });
    // The result's stars and gold-fish boxes are the dialog's own.
    m_popUpInGameMenu->SIGNAL_CLOSE.add([this] { m_inGameMenu->_closeInGameMenu(); });
    m_popUpInGameMenu->SIGNAL_RESET.add([this] { m_inGameMenu->_resetFromInGameMenu(); });
    m_popUpInGameMenu->SIGNAL_BACK_TO_MENU.add([this] { m_inGameMenu->_backTomenuFromInGameMenu(); });
    m_popUpWorldCompleted->SIGNAL_NEXT_WORLD.add([this] { o_nextWorld(); });
    m_popUpWorldCompleted->SIGNAL_LEADERBOARD.add([this] {
        m_popUpWorldCompleted->_activate(false);
        o_backToMenu();
        if (mainMenu::MainMenuMediator* menu = _getMainMenu())
            menu->_changeScreen(mainMenu::ScreenDefault::SCREEN_LEADERBOARDS, mainMenu::ScreenDefault::TYPE_START);
    });
    m_popUpWorldCompleted->SIGNAL_CLOSE.add([this] { o_backToMenu(); });
}

void MainMobilePreview::o_inGameMenuShowed() {
    if (m_gameState != STATE_LEVEL) return;
    o_setGameState(STATE_IN_GAME_MENU);
    if (auto* sound = soundEngine::SoundModel::_getInstance()) sound->_getSoundEngine()._pause();
    m_gameCoreMediator->_activate(false);
    m_inGameMenu->_activate(false);
    if (m_levelExecute->_getCurrentLevelID()) m_popUpInGameMenu->_setLevelTitle(*m_levelExecute->_getCurrentLevelID());
    m_popUpInGameMenu->_activate(true);
}

void MainMobilePreview::o_inGameMenuHiden() {
    o_setGameState(STATE_LEVEL);
    mainMenu::CurrentPath::_instance()._setRoot(false);
    m_gameCoreMediator->_activate(true);
    m_inGameMenu->_activate(true);
    m_popUpInGameMenu->_activate(false);
    if (auto* sound = soundEngine::SoundModel::_getInstance()) sound->_getSoundEngine()._continue();
}

void MainMobilePreview::o_nextWorld() {
    m_popUpWorldCompleted->_activate(false);
    const std::optional<std::string> level = m_levelExecute ? m_levelExecute->_getCurrentLevelID() : std::nullopt;
    o_backToMenu();
    mainMenu::MainMenuMediator* menu = _getMainMenu();
    if (!menu || !level) return;
    // The next world's category screen, with that world in front.
    const std::string world = loaders::MainDataBase::_getParentIdbyById(*level);
    const auto next = m_mainDatabase->_nextWorld(world);
    const std::optional<std::string> nextId = next ? m_mainDatabase->_getID(next) : std::nullopt;
    menu->_changeScreen(loaders::MainDataBase::_getParentIdbyById(world), mainMenu::ScreenDefault::TYPE_START);
    if (nextId) menu->_selectWorld(*nextId, true);
}

void MainMobilePreview::o_watchDialogs() {
    for (WatchedDialog& w : m_watchedDialogs) {
        const bool open = w.dialog->_getActivated();
        if (open == w.open) continue;
        w.open = open;
        GameEvents::_emit("dialog", {{"class", w.name}, {"open", open}});
    }
}

// ---------------------------------------------------------------- adverts

void MainMobilePreview::o_wireAds() {
    m_ads = std::make_unique<platform::Ads>(m_runtime, m_renderer, m_textEngine);
    m_adsManager = std::make_unique<economy::AdsManager>(*m_ads);
    const playerProfile::DictonaryDatabase global(m_localStorage->_getGlobalDataStorage());
    const platform::Value adFree = global._getAtributteValue("globalPayment", "globalPayment");
    m_adsManager->_setAdFree(adFree.isText() && adFree.asText() == "true");
    m_adsManager->_setOnline(m_online);
    m_rewardedVideo = std::make_unique<RewardedVideoAds>(
        *m_adsManager, m_runtime, RewardedVideoAds::Pause{[this] { o_deactivate(); }, [this] { o_activated(); }});
    // The collect reward, for the video its button asked for.
    m_rewardedVideo->_signalVideoRequested().add([this](const void* requester) {
        if (requester != &m_collectLevel) m_collectLevel.reset();
    });
    m_rewardedVideo->_signalVideoCompleted().add([this] {
        if (!m_collectLevel) return;
        m_playerSession->_setExist(*m_collectLevel);
        playerProfile::GoldLogic::_addGold(playerProfile::GoldLogic::_COLLECT_VIDEO);
        m_collectLevel.reset();
    });
}

void MainMobilePreview::o_collectFromAdvertisement() {
    if (!m_online) {
        popUp::PopUpGoOnlineCollectAdds::Activate();
        return;
    }
    m_popUpLevelCompleted->_hideCollect();
    if (!m_rewardedVideo || !m_rewardedVideo->_isVideoReady()) return;
    if (m_levelExecute && m_levelExecute->_getCurrentLevelID()) m_collectLevel = *m_levelExecute->_getCurrentLevelID();
    m_rewardedVideo->_showVideo(&m_collectLevel);
}

void MainMobilePreview::o_showBanner() {
    if (m_adsManager) m_adsManager->_showBanner();
}

void MainMobilePreview::o_restartLevel() {
    if (!m_levelExecute || !m_levelExecute->_getCurrentLevelID()) return;
    const std::string& levelId = *m_levelExecute->_getCurrentLevelID();
    // Restarts count only until the level's first win.
    if (m_playerProfile->_getLevelStatus(levelId) != ProgressStatus::COMPLETED)
        m_playerProfile->_setLevelTryToCompleted(levelId, m_playerProfile->_getLevelTryToCompleted(levelId) + 1);
    m_levelExecute->_reset();
    o_backIntoLevel();
}

void MainMobilePreview::o_backIntoLevel() {
    // Also from the in-game menu, which paused the game and its sounds.
    if (m_gameState == STATE_IN_GAME_MENU)
        if (auto* sound = soundEngine::SoundModel::_getInstance()) sound->_getSoundEngine()._continue();
    o_setGameState(STATE_LEVEL);
    m_gameCoreMediator->_activate(true);
    if (m_inGameMenu) m_inGameMenu->_activate(true);
}

void MainMobilePreview::o_nextLevel() {
    if (!m_levelExecute) return;
    m_levelExecute->_goldInstantAdd();
    m_levelExecute->_nextLevel();
    o_backIntoLevel();
}

void MainMobilePreview::o_beforeSave() {
    // A stored result's coins are the player's however far their flares have
    // flown: a save (the last one before the game closes among them) must not
    // hold the result without them. The flares fly on and pay nothing more.
    if (m_levelExecute) m_levelExecute->_goldInstantAdd();
}

void MainMobilePreview::o_backToMenu() {
    if (m_levelExecute) m_levelExecute->_goldInstantAdd();
    o_showMainMenu();
}

void MainMobilePreview::o_wireMenus() {
    mainMenu::MainMenuMediator* menu = _getMainMenu();
    if (!menu) return;
    // The trainings' rules set the trainings button's look.
    menu->SIGNAL_START_LEVEL_ID.add([this](const std::string& id) { o_startLevelFromMenu(id); });
    menu->SIGNAL_BUY_WORLD.add([this](const std::string& id) { o_buyWorld(id); });
    menu->SIGNAL_POP_UP_COMMING_SOON.add([this] {
        if (m_popUpComingSoon) m_popUpComingSoon->_activate(true);
    });
    menu->SIGNAL_PLAY_VIDEO.add([this](bool playing) {
        GameEvents::_emit("video", {{"playing", playing}});
        // No tap reaches the menus while the story plays; sound and banner wait.
        m_globalStage->_disableCallbacks(playing);
        if (m_guiNode) m_guiNode->visible(!playing);
        if (auto* sound = soundEngine::SoundModel::_getInstance()) {
            if (playing) {
                sound->_getSoundEngine()._pause();
                sound->_getMusicEngine()._pauseCurrentPlaylist();
            } else {
                sound->_getSoundEngine()._continue();
                sound->_getMusicEngine()._continueOrPlay();
            }
        }
        // The banner that stood before the story comes back after it.
        if (!m_adsManager || !m_ads) return;
        if (playing) {
            m_bannerBeforeVideo = m_ads->bannerVisible();
            m_adsManager->_hideBanner();
        } else if (m_bannerBeforeVideo) {
            m_bannerBeforeVideo = false;
            o_showBanner();
        }
    });
    // News and coupons are not built: their requests go unanswered.
}

void MainMobilePreview::o_watchScreen() {
    mainMenu::MainMenuMediator* menu = _getMainMenu();
    if (!menu || !menu->_isShowed()) {
        m_lastScreen.reset();
        return;
    }
    const std::optional<std::string> current = menu->_getCurrentScreenId();
    if (current == m_lastScreen) return;
    m_lastScreen = current;
    if (current) GameEvents::_emit("screen", {{"id", *current}});
}

void MainMobilePreview::o_backKey() {
    if (!m_initialized) return;
    // The first open dialog of the list closes (the level-completed dialog
    // leads back to the main menu, the in-game menu back into the level).
    // In the level an info box or the message goes before the dialogs.
    if (m_gameState == STATE_LEVEL && m_inGameHudController && m_inGameHudController->_backClick()) return;
    if (m_backKeyList._backClick()) return;
    if (m_gameState == STATE_LEVEL) {
        if (m_inGameMenu) m_inGameMenu->_openMainMenuInGame();
        return;
    }
    if (m_gameState == STATE_IN_GAME_MENU) {
        if (m_inGameMenu) m_inGameMenu->_closeInGameMenu();
        return;
    }
    mainMenu::MainMenuMediator* menu = _getMainMenu();
    if (!menu || !menu->_isShowed()) return;
    const std::optional<std::string> current = menu->_getCurrentScreenId();
    if (!current) return;
    if (const auto back = BackKeyController::_screenBack(*current))
        menu->_changeScreen(*back, mainMenu::ScreenDefault::TYPE_START);
    else if (m_popUpClose)
        m_popUpClose->_activate(true);
}

platform::ScriptPlayer::Targets MainMobilePreview::_scriptTargets() {
    platform::ScriptPlayer::Targets targets;
    targets.text = [this](const std::string& text) { return TextOnScreen::_find(m_renderer, text); };
    targets.cell = [this](std::int32_t column, std::int32_t row) -> std::optional<platform::ScriptPlayer::Point> {
        if (m_menuShown || !m_gameCoreMediator || !m_gameCoreMediator->_getLevelId()) return std::nullopt;
        if (!Constants::_inGridArea(column, row)) return std::nullopt;
        // The in-game stage is drawn at 1 / zoom.
        const double zoom = foundation::ScreenMetrics::_cameraZoom();
        return platform::ScriptPlayer::Point{Constants::_getPixelX(column) / zoom, Constants::_getPixelY(row) / zoom};
    };
    return targets;
}

void MainMobilePreview::o_completedLoadings() {
    if (m_connection && !m_connectionChecked) {
        m_connectionChecked = true;
        m_connection->_checkConnection();
    }
    o_createCornerButtons();
    if (const auto mode = m_playerProfile->_getSoundModel()) m_soundModel->_setMode(*mode);
    MainAbstract::o_completedLoadings();
}

void MainMobilePreview::o_aplicationInicialized() {
    // A developer view opens in place of the main menu.
    const DemoRegistry::Demo* demo = m_options ? DemoRegistry::_find(*m_options) : nullptr;
    if (!demo) {
        o_showMainMenu();
    } else if (!demo->open(*this, *m_options)) {
        platform::debugLog("demo", "the developer view '%s' could not open", demo->name);
        m_runtime.exit(2);
    }
    if (m_coinCounter) m_coinCounter->_activate(true);
    MainAbstract::o_aplicationInicialized();
    if (m_economy) m_economy->_startOffers();
}

void MainMobilePreview::o_showMainMenu() {
    if (m_inGameHudController) m_inGameHudController->_closeAll();
    if (m_levelProgressController) m_levelProgressController->_activate(false);
    if (m_economy) m_economy->_clearVideoBubble();
    if (m_resultInfoBoxes) m_resultInfoBoxes->_hide();
    m_menuShown = true;
    o_setGameState(STATE_MAIN_MENU);
    mainMenu::CurrentPath::_instance()._setRoot(true);
    if (Constants::_HIGH_QUALITY && !m_foreground && m_guiManager) m_foreground = std::make_unique<graphics::Foreground>();
    if (m_foreground) m_guiManager->_getLayer()._addChild(m_foreground->_getGraphics());
    MainAbstract::o_showMainMenu();
    o_watchScreen();
    o_switchPlaylist(soundEngine::PlaylistDefinitions::SOUNDTRACK_MAIN_MENU);
}

void MainMobilePreview::o_hideMainMenu() {
    m_menuShown = false;
    if (m_foreground) m_guiManager->_getLayer()._removeChild(m_foreground->_getGraphics());
    MainAbstract::o_hideMainMenu();
    if (m_levelProgressController) m_levelProgressController->_activate(true);
    o_watchScreen();
    o_switchPlaylist(soundEngine::PlaylistDefinitions::SOUNDTRACK_INGAME);
}

void MainMobilePreview::o_update() {
    MainAbstract::o_update();
    o_watchScreen();
    o_watchDialogs();
    if (m_inGameHudController) m_inGameHudController->_update();
    if (m_resultInfoBoxes) m_resultInfoBoxes->_update();
    if (m_levelProgressController) m_levelProgressController->_update();
    if (m_trainings) m_trainings->_update();
    if (m_economy) m_economy->_update();
    utils::AnalyticsHelper::_RefreshGA();
}

void MainMobilePreview::o_switchPlaylist(const std::string& playlist) {
    auto& music = m_soundModel->_getMusicEngine();
    music._pauseCurrentPlaylist();
    music._setPlaylist(playlist);
    music._continueOrPlay();
}

void MainMobilePreview::o_createNotification(std::int32_t id, const std::string& title, const std::string& message,
                                             double seconds, std::int32_t type) {
    if (!m_localNotifications) return;
    platform::LocalNotification notification;
    notification.id = id + 6000;
    notification.title = title;
    notification.text = message;
    notification.fireTime = m_runtime.wallClock() + seconds * 1000;
    notification.repeatMs = 0;
    notification.data = platform::Value(platform::Value::Map{{"type", platform::Value(type)}});
    m_localNotifications->schedule(notification);
}

void MainMobilePreview::o_changeGlobalPayment(bool adFree) {
    if (m_adsManager) m_adsManager->_setAdFree(adFree);
    if (m_economy) m_economy->_setAdFree(adFree);
    MainAbstract::o_changeGlobalPayment(adFree);
}

}  // namespace morvi::controller
