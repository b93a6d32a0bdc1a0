/*
 * Assembles the mobile application by extending the base class's start-up steps, building in each
 * the controllers whose needs are met by then. The controllers are joined through signals and
 * lambdas that look parts up when called, which is why so many of them test for null. Connection
 * state, the level awaiting a video reward and the last reported screen are kept here, because
 * several steps share them. Once running, the per-frame update drives the controllers, and
 * switching between menus and level changes the foreground, the progress and the music together.
 */
#include "controller/MainMobilePreview.h"

#include "app/GameEvents.h"
#include "controller/DemoRegistry.h"
#include "controller/TextOnScreen.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "mainMenu/CurrentPath.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/playlist/PlaylistDefinitions.h"
#include "utils/analytics/AnalyticsHelper.h"
#include "utils/connection/InternetConnectionFactory.h"

// The wiring in the order start-up runs it: the screen metrics and the
// connection (the loadings), the game core and the HUD's controller (the GUI
// step), the adverts, the dialogs, the level flow, the trainings and the
// economy (the final init), the coins and the menus (the controller wiring),
// the corner buttons and the back key (the completed loadings), then the
// main menu or a developer view (the application initialised).

namespace morvi::controller {

namespace {

using app::GameEvents;
using foundation::Constants;

// 250 MB, that is 262,144,000 bytes; a device reporting exactly this much free memory still counts
// as confirmed.
constexpr double kMemoryConfirmedBytes = 250.0 * 1024 * 1024;

}  // namespace

// Hands the host back unchanged so that it can wrap the base constructor's argument: the constants
// are then set before any base construction runs. For the same reason it must not touch a member.
const app::MainAbstract::Host& MainMobilePreview::o_settings(const Host& host) {
    Constants::_FOR_PRESSKIT = false;
    Constants::_LOAD_EXPORTED_LEVELS = true;
    Constants::_PARALER_LOAD_ATLAS = 5;
    Constants::_PARALER_LOAD_ATLAS_TIMEOUT = 0;
    return host;
}

MainMobilePreview::MainMobilePreview(const Host& host) : MainAbstract(o_settings(host)) {
    // Without an HTTP service there is no connection object, and the later steps skip both its
    // signal and its check.
    if (host.http) m_connection = utils::InternetConnectionFactory::_create(host.runtime, *host.http);
}

MainMobilePreview::~MainMobilePreview() {
    // The GUI layer still holds the foreground's graphics if the application ends in the menus.
    // They are taken out here because members are destroyed after this body, and the layer would
    // otherwise keep a child whose owner is gone.
    if (m_foreground && m_guiManager) m_guiManager->_getLayer()._removeChild(m_foreground->_getGraphics());
}

// Null both before the mediator exists and when it is of another kind, so callers test the result
// before using it.
mainMenu::MainMenuMediator* MainMobilePreview::_getMainMenu() const {
    return dynamic_cast<mainMenu::MainMenuMediator*>(m_mainMenuMediator.get());
}

// Null until the final init has made the flow, and still null between that and the creation of its
// executor.
engine::LevelExecuteMobileMediator* MainMobilePreview::_getLevelExecute() const {
    return m_levelFlow ? m_levelFlow->_getLevelExecute() : nullptr;
}

// ---------------------------------------------------------------- the loadings

void MainMobilePreview::o_startLoadings() {
    // An empty store folder means the platform's default one.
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
    // Before the profile exists: read from its store.
    in.adFree = playerProfile::PlayerProfile::_readGlobalPayment(m_localStorage->_getGlobalDataStorage());
    // The comparison includes the limit itself.
    in.memoryConfirmed = m_runtime.device().freeMemoryBytes >= kMemoryConfirmedBytes;
    in.bannerDraw1 = m_runtime.random();
    in.bannerDraw2 = m_runtime.random();
    const auto metrics = foundation::ScreenMetrics::_compute(in);
    foundation::ScreenMetrics::_apply(metrics);
    // Large screens keep the atlas pages' pixel copies to rebuild textures
    // after a lost GPU context; this renderer reports a lost context instead
    // of restoring it, so nothing would read them: they go once uploaded.
    Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU = true;
    // The definitions go in before the position manager is initialised, and it takes its size and
    // scale from the metrics just computed. The base loadings start after this, so whatever they
    // lay out finds the positions ready.
    gui::PositionManager::_setDefinitions(gui::MobilePositionDefinitions()._getDefinitions());
    gui::PositionManager::_init(metrics.layout.stageWidth, metrics.layout.stageHeight, metrics.layout.scale);
    Constants::_ALLOW_INTRO = false;
    MainAbstract::o_startLoadings();
    // Connected well before the check is requested in o_completedLoadings, so its answer has a
    // listener.
    if (m_connection)
        m_connections += m_connection->_connected.connect([this](bool online) { o_conectedOnInternet(online); });
}

// The answer is stored as well as passed on, because it can come before the adverts or the economy
// exist; o_wireAds and o_createEconomy start their parts from m_online.
void MainMobilePreview::o_conectedOnInternet(bool online) {
    m_online = online;
    if (m_adsManager) m_adsManager->_setOnline(online);
    m_conectionStatusRegister._report(online);
}

// ---------------------------------------------------------------- the GUI step

void MainMobilePreview::o_create_GameCoreMediator() {
    // The base creates the mediator that the next lines use, so it has to run first. The core is
    // then switched off straight away, as no level is being played yet.
    MainAbstract::o_create_GameCoreMediator();
    m_gameCoreMediator->_activate(false);
    m_inGameHudController = std::make_unique<InGameHudController>(*m_gameCoreMediator, *m_guiManager, *m_globalStage,
                                                                  [this] { return m_runtime.getTimer(); });
    // The recording hand exists only with its setting on, which nothing sets.
    if (Constants::_CREATE_HAND_HELPER) {
        m_mouseCursor = std::make_unique<ingame::MouseCursor>(*m_globalStage);
        m_guiManager->_getLayer()._addChild(m_mouseCursor->_getGraphics());
    }
}

// ---------------------------------------------------------------- the final init

void MainMobilePreview::o_finalInit() {
    // The order follows what each step borrows: the trainings take the rewarded video and the
    // economy the adverts, so o_wireAds leads; the flow, the trainings and the economy all use the
    // dialogs, so these come next.
    MainAbstract::o_finalInit();
    const app::AppServices services = _services();
    o_wireAds(services);
    o_createDialogs(services);
    o_createLevelFlow(services);
    o_createTrainings(services);
    o_createEconomy(services);
    // The executor comes last because it is given plain pointers to the listeners as they are at
    // this moment. A listener created or replaced afterwards would not reach it.
    m_levelFlow->_createLevelExecutor(
        {m_trainings.get(), m_economy.get(), m_leaderBoardController.get(), m_levelProgressController.get()});
}

void MainMobilePreview::o_wireAds(const app::AppServices& services) {
    m_ads = std::make_unique<platform::Ads>(services.runtime, services.renderer, services.textEngine);
    m_adsManager = std::make_unique<economy::AdsManager>(*m_ads);
    // A new manager knows neither the payment nor the connection, so both are handed over at once;
    // later changes come through o_changeGlobalPayment and o_conectedOnInternet.
    m_adsManager->_setAdFree(services.profile._getGlobalPayment());
    m_adsManager->_setOnline(m_online);
    m_rewardedVideo = std::make_unique<RewardedVideoAds>(
        *m_adsManager, services.runtime,
        RewardedVideoAds::Pause{[this] { o_deactivate(); }, [this] { o_activated(); }});
    // The collect reward, for the video its button asked for.
    m_connections += m_rewardedVideo->_signalVideoRequested().connect([this](const void* requester) {
        // The address of m_collectLevel serves as the collect button's identity. A request from
        // elsewhere, such as the economy's video offer, drops the waiting level, so that its video
        // cannot pay out the collect reward.
        if (requester != &m_collectLevel) m_collectLevel.reset();
    });
    m_connections += m_rewardedVideo->_signalVideoCompleted().connect([this, &session = services.session] {
        // Videos watched for another purpose complete here too, with no level waiting, and earn
        // nothing from this handler.
        if (!m_collectLevel) return;
        session._setExist(*m_collectLevel);
        playerProfile::GoldLogic::_addGold(playerProfile::GoldLogic::_COLLECT_VIDEO);
        // Cleared after paying, so a further completion without a new request from the button adds
        // no second reward.
        m_collectLevel.reset();
    });
}

void MainMobilePreview::o_createDialogs(const app::AppServices& services) {
    m_dialogs = std::make_unique<DialogsController>(services);
    m_connections += m_dialogs->_getClose().SIGNAL_YES.connect([this] { o_closeAplication(); });
    m_leaderBoardController =
        std::make_unique<LeaderBoardController>(services, m_dialogs->_getBackKeyList(), m_dialogs->_getNotice());
    // The leader board is wired to the menus when there are any; its pop-up is watched either way.
    if (mainMenu::MainMenuMediator* menu = _getMainMenu()) m_leaderBoardController->_wire(*menu);
    m_dialogs->_watch("PopUpEnterNickName", m_leaderBoardController->_getPopUp());
    if (m_inGameHudController) {
        m_dialogs->_watch("InfoBoxLifes", m_inGameHudController->_getInfoBoxLifes());
        m_dialogs->_watch("InfoBoxGoldFish", m_inGameHudController->_getInfoBoxGoldFish());
    }
}

// The flow reaches the application through these callbacks alone, each of which looks up its part
// when called. They capture this, so the flow must not outlive the application object.
void MainMobilePreview::o_createLevelFlow(const app::AppServices& services) {
    LevelFlowController::Shell shell;
    shell.menu = [this] { return _getMainMenu(); };
    shell.showMainMenu = [this] { o_showMainMenu(); };
    shell.hideMainMenu = [this] { o_hideMainMenu(); };
    // Without an advert manager the answer is false, and the result offers no video.
    shell.collectOffered = [this] { return m_adsManager && m_adsManager->_isVideoAdReady(); };
    shell.collect = [this] { o_collectFromAdvertisement(); };
    // Runs when the flow reports a new place. The corner buttons are made in o_completedLoadings,
    // so a change reported earlier covers or uncovers the hands and stops there.
    shell.stateChanged = [this](std::int32_t state) {
        // The pause menu hides the tutorial's hands and message until play goes on.
        if (m_levelProgressController)
            m_levelProgressController->_setCovered(state == LevelFlowController::STATE_IN_GAME_MENU);
        // The corner buttons that go with where the player is.
        if (!m_cornerButtons) return;
        using Place = CornerButtonsController::Place;
        // State 2 gives Menus and state 1 gives InGameMenu; whatever else comes in, state 0
        // included, falls through to Level.
        m_cornerButtons->_showFor(state == LevelFlowController::STATE_MAIN_MENU      ? Place::Menus
                                  : state == LevelFlowController::STATE_IN_GAME_MENU ? Place::InGameMenu
                                                                                     : Place::Level);
    };
    m_levelFlow = std::make_unique<LevelFlowController>(services, *m_dialogs, std::move(shell));
}

void MainMobilePreview::o_createTrainings(const app::AppServices& services) {
    m_trainings = std::make_unique<TrainingsController>(services, m_rewardedVideo.get(), &m_dialogs->_getNotice());
    TrainingsController& t = *m_trainings;
    services.connectionStatus._register(&t._getWindowMediator());
    if (mainMenu::MainMenuMediator* menu = _getMainMenu()) {
        // A button is described to the trainings by three callbacks: show or hide it, light it,
        // and mark it as new. They hold the menu's plain pointer, so the menu has to live as long
        // as they can be called.
        t._addButton({[menu](bool visible) { menu->_achievemetnsButtonVisible(visible); },
                      [menu](bool on) { menu->_achievemetnsButtonLighting(on); },
                      [menu] { menu->_achievemetnsButtonNew(); }});
        m_connections += menu->SIGNAL_POP_UP_OPEN_ACHIEVEMETNS.connect([this] { m_trainings->_open(); });
    }
    popUp::PopUpInGameMenu& pause = m_dialogs->_getInGameMenu();
    popUp::PopUpLevelCompleted& result = m_dialogs->_getLevelCompleted();
    // The pause menu and the result carry the same kind of button, so one loop serves both. Each
    // callback copies the pointer b, not a reference to the loop variable, and so stays valid
    // after the loop.
    for (achievements::ButtonMorviAchievemets* b : {&pause._getAchievementsButton(), &result._getAchievementsButton()})
        t._addButton({[b](bool visible) { b->_achievementsButtonVisible(visible); },
                      [b](bool on) { b->_achievemetnsButtonLighting(on); }, [b] { b->_achievemetnsButtonNew(); }});
    m_connections += pause.SIGNAL_OPEN_ACHIEVEMETNS.connect([this] { m_trainings->_open(); });
    m_connections += result.SIGNAL_OPEN_ACHIEVEMETNS.connect([this] { m_trainings->_open(); });
    // Each window is registered together with its own way of being closed: the main one through
    // the trainings, the two info boxes by deactivating them.
    m_dialogs->_register("PopUpGlobalAchievements", t._getWindow(), [&t] { t._close(); });
    m_dialogs->_register("PopUpGAchBasicInfo", t._getBasicInfo(), [&t] { t._getBasicInfo()._activate(false); });
    m_dialogs->_register("PopUpGAchSprintInfo", t._getSprintInfo(), [&t] { t._getSprintInfo()._activate(false); });
    // Comes last, when the buttons, the signals and the windows above are in place.
    t._initAfterEvents();
}

void MainMobilePreview::o_createEconomy(const app::AppServices& services) {
    m_economy = std::make_unique<EconomyController>(
        services, *m_ads, EconomyController::Pause{[this] { o_deactivate(); }, [this] { o_activated(); }},
        [this](const std::string& world, std::int32_t type, double left) {
            // The menu is looked up at every call, so a lock time reported without menus is
            // dropped.
            if (mainMenu::MainMenuMediator* menu = _getMainMenu()) menu->_setLockTime(world, type, left);
        },
        &m_dialogs->_getNotice());
    EconomyController& e = *m_economy;
    // The present payment and connection state are set by hand, since changes from before this
    // point never reached these objects. Registering for the connection status covers what comes
    // later.
    e._setAdFree(services.profile._getGlobalPayment());
    e._getAdvertisement()._setConectionStatus(m_online);
    e._getWorldTimeLock()._setConectionStatus(m_online);
    services.connectionStatus._register(&e._getAdvertisement());
    services.connectionStatus._register(&e._getWorldTimeLock());
    e._gateInterstitials(m_dialogs->_getInGameMenu(), m_dialogs->_getClose());
    if (mainMenu::MainMenuMediator* menu = _getMainMenu())
        m_connections += menu->SIGNAL_POP_UP_SHOP_SKIN.connect([this] { m_economy->_openShop(); });
    m_dialogs->_register("PopUpShop", e._getShop(), [&e] { e._getShop()._backClick(); });
    m_dialogs->_register("PopUpOffer", e._getPopUpOffer(), [&e] { e._getPopUpOffer()._backClick(); });
    // The collected video bubble offers the rewarded video, or says there is none.
    e._setVideoOffer([this] {
        if (!m_rewardedVideo) return;
        // The economy's own address names the requester. It differs from the collect button's, so
        // a level still waiting for its reward is dropped when this video is requested.
        if (m_rewardedVideo->_isVideoReady()) m_rewardedVideo->_showVideo(m_economy.get());
        else popUp::PopUpNoAdsAvaible::Activate();
    });
}

// ---------------------------------------------------------------- the controller wiring

void MainMobilePreview::o_created_completed_MainDatabase_Profile_MainMenuMediator() {
    MainAbstract::o_created_completed_MainDatabase_Profile_MainMenuMediator();
    const app::AppServices services = _services();
    // The stored balance is put in before the listener below is connected, so loading it cannot
    // set off a write back to the profile or a "coins" event.
    playerProfile::GoldLogic::_setDefaultCoins(services.profile._getPlayerSoftCurrency());
    // Without a HUD controller there is no progress controller either, and its users here test for
    // that.
    if (m_inGameHudController)
        m_levelProgressController = std::make_unique<LevelProgressController>(services, *m_inGameHudController);
    // Every change of the balance is written back to the profile.
    m_connections += playerProfile::GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.connect(
        [&profile = services.profile](std::int32_t balance) {
            profile._setPlayerSoftCurrency(balance);
            GameEvents::_emit("coins", {{"balance", balance}});
        });
    o_wireMenus(services);
}

// The handlers look up the flow and the dialogs when a signal arrives. Both may therefore be made
// after this wiring, but they have to exist before the menus send a request.
void MainMobilePreview::o_wireMenus(const app::AppServices& services) {
    mainMenu::MainMenuMediator* menu = _getMainMenu();
    if (!menu) return;
    m_connections +=
        menu->SIGNAL_START_LEVEL_ID.connect([this](const std::string& id) { m_levelFlow->_startLevelFromMenu(id); });
    m_connections += menu->SIGNAL_BUY_WORLD.connect([this](const std::string& id) { m_levelFlow->_buyWorld(id); });
    m_connections += menu->SIGNAL_POP_UP_COMMING_SOON.connect([this] { m_dialogs->_getComingSoon()._activate(true); });
    // One handler takes both ends of the story, and whatever it stops at the start it has to bring
    // back at the end: the callbacks, the GUI, the sounds, the music and the banner.
    m_connections +=
        menu->SIGNAL_PLAY_VIDEO.connect([this, &hub = services.hub, &gui = services.guiNode](bool playing) {
            GameEvents::_emit("video", {{"playing", playing}});
            // No tap reaches the menus while the story plays; sound and banner wait.
            hub._disableCallbacks(playing);
            gui.visible(!playing);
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
                // The banner's state has to be read before it is hidden. If it was visible, the
                // flag is true and the end of the story shows it again; if it was not, the flag
                // stays false and no banner appears.
                m_bannerBeforeVideo = m_ads->bannerVisible();
                m_adsManager->_hideBanner();
            } else if (m_bannerBeforeVideo) {
                m_bannerBeforeVideo = false;
                o_showBanner();
            }
        });
    // News and coupons are not built: their requests go unanswered.
}

// ---------------------------------------------------------------- the completed loadings

void MainMobilePreview::o_completedLoadings() {
    // The flag limits the check to the first run of this step, even if the step is repeated.
    if (m_connection && !m_connectionChecked) {
        m_connectionChecked = true;
        m_connection->_checkConnection();
    }
    const app::AppServices services = _services();
    o_createCornerButtons(services);
    // The back key controller takes the dialogs and the flow by reference, so this step depends on
    // the final init having made both.
    m_backKey = std::make_unique<BackKeyController>(*m_dialogs, *m_levelFlow, m_inGameHudController.get(),
                                                    [this] { return _getMainMenu(); });
    // The mode is applied when the profile has one stored; otherwise the sound keeps the mode it
    // has.
    if (const auto mode = services.profile._getSoundModel()) services.sound._setMode(*mode);
    MainAbstract::o_completedLoadings();
}

void MainMobilePreview::o_createCornerButtons(const app::AppServices& services) {
    m_coinCounter = std::make_unique<CoinCounterController>(services);
    m_cornerButtons =
        std::make_unique<CornerButtonsController>(services, [this, &stores = services.stores](const std::string& id) {
            // A chosen language goes to the stores and is also kept here as the current one.
            stores._setLanguage(id);
            m_currentLngId = id;
        });
    popUp::PopUpLocalization& languages = m_cornerButtons->_getPopUp();
    m_dialogs->_register("PopUpLocalization", languages, [&languages] { languages._backClick(); });
}

// ---------------------------------------------------------------- the application initialised

void MainMobilePreview::o_aplicationInicialized() {
    // A developer view opens in place of the main menu.
    const DemoRegistry::Demo* demo = m_options ? DemoRegistry::_find(*m_options) : nullptr;
    // With no options given there is no developer view to look for, and the main menu opens. A
    // view that was asked for but fails to open is logged and ends the run with exit code 2, so a
    // script can tell it from a normal end.
    if (!demo) {
        o_showMainMenu();
    } else if (!demo->open(*this, *m_options)) {
        platform::debugLog("demo", "the developer view '%s' could not open", demo->name);
        m_runtime.exit(2);
    }
    if (m_coinCounter) m_coinCounter->_activate(true);
    MainAbstract::o_aplicationInicialized();
    // Offers start after the first view is up and the base has finished its own step.
    if (m_economy) m_economy->_startOffers();
}

// ---------------------------------------------------------------- while the game runs

void MainMobilePreview::o_backKey() {
    // Presses during start-up are ignored: both the initialised flag and the controller are
    // needed.
    if (m_initialized && m_backKey) m_backKey->_backClick();
}

// Offline, the player is told to connect and the collect button stays for another try. Online, the
// button goes first, so it cannot be pressed again while the video is being shown.
void MainMobilePreview::o_collectFromAdvertisement() {
    if (!m_online) {
        popUp::PopUpGoOnlineCollectAdds::Activate();
        return;
    }
    m_dialogs->_getLevelCompleted()._hideCollect();
    if (!m_rewardedVideo || !m_rewardedVideo->_isVideoReady()) return;
    // The id is copied because the reward is paid when the video completes, and the executor's
    // current level may be another by then.
    if (engine::LevelExecuteMobileMediator* level = _getLevelExecute(); level && level->_getCurrentLevelID())
        m_collectLevel = *level->_getCurrentLevelID();
    // Passing the member's address marks the request as the collect button's, which keeps the id
    // just stored from being cleared by the request handler.
    m_rewardedVideo->_showVideo(&m_collectLevel);
}

void MainMobilePreview::o_showBanner() {
    if (m_adsManager) m_adsManager->_showBanner();
}

// Coins still on their way to the counter are paid first, so that the balance being saved includes
// them.
void MainMobilePreview::o_beforeSave() {
    if (m_levelFlow) m_levelFlow->_payPendingCoins();
}

// What belongs to the level is put away before the base shows the menus: the HUD's boxes, the
// progress, the video bubble and the flow's own result boxes.
void MainMobilePreview::o_showMainMenu() {
    if (m_inGameHudController) m_inGameHudController->_closeAll();
    if (m_levelProgressController) m_levelProgressController->_activate(false);
    if (m_economy) m_economy->_clearVideoBubble();
    if (m_levelFlow) m_levelFlow->_menusShown();
    m_menuShown = true;
    mainMenu::CurrentPath::_instance()._setRoot(true);
    // Made on the first showing in high quality and kept from then on; later showings just add its
    // graphics again. It exists only if the GUI manager did, which is why the next line uses the
    // manager without a test.
    if (Constants::_HIGH_QUALITY && !m_foreground && m_guiManager) m_foreground = std::make_unique<graphics::Foreground>();
    if (m_foreground) m_guiManager->_getLayer()._addChild(m_foreground->_getGraphics());
    MainAbstract::o_showMainMenu();
    o_watchScreen();
    o_switchPlaylist(soundEngine::PlaylistDefinitions::SOUNDTRACK_MAIN_MENU);
}

// The counterpart of o_showMainMenu. The foreground leaves the layer but is not destroyed, and the
// progress resumes once the base has hidden the menus.
void MainMobilePreview::o_hideMainMenu() {
    m_menuShown = false;
    if (m_foreground) m_guiManager->_getLayer()._removeChild(m_foreground->_getGraphics());
    MainAbstract::o_hideMainMenu();
    if (m_levelProgressController) m_levelProgressController->_activate(true);
    o_watchScreen();
    o_switchPlaylist(soundEngine::PlaylistDefinitions::SOUNDTRACK_INGAME);
}

// The base goes first, then the controllers in a fixed order. Each is tested because they are made
// in different start-up steps and some may be absent altogether.
void MainMobilePreview::o_update() {
    MainAbstract::o_update();
    o_watchScreen();
    if (m_dialogs) m_dialogs->_update();
    if (m_inGameHudController) m_inGameHudController->_update();
    if (m_levelFlow) m_levelFlow->_update();
    if (m_levelProgressController) m_levelProgressController->_update();
    if (m_trainings) m_trainings->_update();
    if (m_economy) m_economy->_update();
    utils::AnalyticsHelper::_RefreshGA();
}

// Reports a screen when it changes, not on every frame. Going from "a" to "a" sends nothing and
// from "a" to "b" sends "b". Hidden menus clear the memory, so coming back to "b" after a level
// reports it again.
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

// The old playlist is paused before the new one is set, so the pause applies to the one that was
// playing. The sound model is used untested and has to exist by the first call.
void MainMobilePreview::o_switchPlaylist(const std::string& playlist) {
    auto& music = m_soundModel->_getMusicEngine();
    music._pauseCurrentPlaylist();
    music._setPlaylist(playlist);
    music._continueOrPlay();
}

platform::ScriptPlayer::Targets MainMobilePreview::_scriptTargets() {
    platform::ScriptPlayer::Targets targets;
    targets.text = [this](const std::string& text) { return TextOnScreen::_find(m_renderer, text); };
    // Turns a grid cell into a screen point for scripts. There is no point while the menus are
    // shown, without a loaded level, or for a cell outside the grid.
    targets.cell = [this](std::int32_t column, std::int32_t row) -> std::optional<platform::ScriptPlayer::Point> {
        if (m_menuShown || !m_gameCoreMediator || !m_gameCoreMediator->_getLevelId()) return std::nullopt;
        if (!Constants::_inGridArea(column, row)) return std::nullopt;
        // The in-game stage is drawn at 1 / zoom.
        const double zoom = foundation::ScreenMetrics::_cameraZoom();
        // Dividing by the zoom follows the drawn scale: at a zoom of 1.5, a cell at pixel 300 is
        // found at 200.
        return platform::ScriptPlayer::Point{Constants::_getPixelX(column) / zoom, Constants::_getPixelY(row) / zoom};
    };
    return targets;
}

void MainMobilePreview::o_createNotification(std::int32_t id, const std::string& title, const std::string& message,
                                             double seconds, std::int32_t type) {
    if (!m_localNotifications) return;
    platform::LocalNotification notification;
    // Ids are shifted by 6000, so id 5 is scheduled as 6005; code that looks a notification up in
    // the scheduler needs the shifted number.
    notification.id = id + 6000;
    notification.title = title;
    notification.text = message;
    // The delay comes in seconds and the clock counts milliseconds: a delay of 60 adds 60,000.
    notification.fireTime = m_runtime.wallClock() + seconds * 1000;
    notification.repeatMs = 0;
    notification.data = platform::Value(platform::Value::Map{{"type", platform::Value(type)}});
    m_localNotifications->schedule(notification);
}

// The advert manager and the economy each received the payment state when they were made, so both
// have to be told of a change. Before they exist nothing is lost, as they read it from the profile
// on creation.
void MainMobilePreview::o_changeGlobalPayment(bool adFree) {
    if (m_adsManager) m_adsManager->_setAdFree(adFree);
    if (m_economy) m_economy->_setAdFree(adFree);
    MainAbstract::o_changeGlobalPayment(adFree);
}

}  // namespace morvi::controller
