#include "controller/MainMobilePreview.h"

#include <algorithm>
#include <cstdio>

#include "config/GraphicsDatabase.h"
#include "controller/DemoRegistry.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "playerProfile/DictonaryDatabase.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/playlist/PlaylistDefinitions.h"
#include "utils/analytics/AnalyticsHelper.h"
#include "utils/connection/InternetConnectionFactory.h"

namespace morvi::controller {

namespace {

using foundation::Constants;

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
    if (m_guiNode) {
        if (m_menuBackground) m_guiNode->removeChild(*m_menuBackground);
        if (m_menuTitle) m_guiNode->removeChild(*m_menuTitle);
    }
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

void MainMobilePreview::o_conectedOnInternet(bool online) { m_conectionStatusRegister._report(online); }

void MainMobilePreview::o_create_GameCoreMediator() {
    m_tutorialViewPort = std::make_unique<gui::TutorialViewPortManager>(*m_guiManager, *m_globalStage, true);
    m_buttonAreaInvisible = std::make_unique<gui::ButtonAreaInvisibleScale4Advanced>(*m_guiManager);
    playerProfile::GoldLogic::_init();
    m_gameCoreMediator = o_newGameCoreMediator();
    m_gameCoreMediator->_activate(false);
}

void MainMobilePreview::o_created_completed_MainDatabase_Profile_MainMenuMediator() {
    MainAbstract::o_created_completed_MainDatabase_Profile_MainMenuMediator();
    playerProfile::GoldLogic::_setDefaultCoins(m_playerProfile->_getPlayerSoftCurrency());
}

void MainMobilePreview::o_completedLoadings() {
    if (m_connection && !m_connectionChecked) {
        m_connectionChecked = true;
        m_connection->_checkConnection();
    }
    if (const auto mode = m_playerProfile->_getSoundModel()) m_soundModel->_setMode(*mode);
    MainAbstract::o_completedLoadings();
}

void MainMobilePreview::o_aplicationInicialized() {
    // A developer view opens in place of the main menu.
    const DemoRegistry::Demo* demo = m_options ? DemoRegistry::_find(*m_options) : nullptr;
    if (!demo) {
        o_showMainMenu();
    } else if (!demo->open(*this, *m_options)) {
        std::fprintf(stderr, "morvi: the developer view '%s' could not open\n", demo->name);
        m_runtime.exit(2);
    }
    MainAbstract::o_aplicationInicialized();
}

void MainMobilePreview::o_buildMenuPlaceholder() {
    if (m_menuBackground || !m_guiNode) return;
    const double zoom = Constants::_CAMERA_ZOOM > 0 ? Constants::_CAMERA_ZOOM : 1;
    const double W = Constants::_STAGE_WIDTH * zoom;
    const double H = Constants::_STAGE_HEIGHT * zoom;
    m_menuBackground = std::make_unique<gstage::GSpriteElementary>();
    m_menuBackground->_setTexture(config::GraphicsDatabase::_getTextureByString("mainBackGroundClassic"));
    m_menuBackground->_setPivotOnTextureByPercent(0.5, 0.5);
    // The scenery covers the whole stage, the banner strip below the drawing
    // area too, so that no band of the window stays bare.
    const double fullH = std::max<double>(Constants::_STAGE_HEIGHT_REAL, Constants::_STAGE_HEIGHT) * zoom;
    const auto& texture = m_menuBackground->texture();
    const double texW = texture ? texture->displayWidth() : 0, texH = texture ? texture->displayHeight() : 0;
    if (texW > 0 && texH > 0) {
        const double cover = std::max({1.0, W / texW, fullH / texH});
        m_menuBackground->scaleX(cover);
        m_menuBackground->scaleY(cover);
    }
    m_menuBackground->x(W / 2);
    m_menuBackground->y(fullH / 2);
    m_menuTitle = std::make_unique<gstage::GSpriteElementary>();
    m_menuTitle->_setTexture(config::GraphicsDatabase::_getTextureByString("tarskBlastTitle"));
    m_menuTitle->_setPivotOnTextureByPercent(0.5, 0.5);
    m_menuTitle->x(W / 2);
    m_menuTitle->y(H / 2 - 60);
    // Below the GUI layers, so that dialogs stand over it.
    m_guiNode->addChildAt(*m_menuBackground, 0);
    m_guiNode->addChildAt(*m_menuTitle, 1);
}

void MainMobilePreview::o_showMainMenu() {
    o_buildMenuPlaceholder();
    if (m_menuBackground) m_menuBackground->visible(true);
    if (m_menuTitle) m_menuTitle->visible(true);
    m_menuShown = true;
    MainAbstract::o_showMainMenu();
    o_switchPlaylist(soundEngine::PlaylistDefinitions::SOUNDTRACK_MAIN_MENU);
}

void MainMobilePreview::o_hideMainMenu() {
    if (m_menuBackground) m_menuBackground->visible(false);
    if (m_menuTitle) m_menuTitle->visible(false);
    m_menuShown = false;
    MainAbstract::o_hideMainMenu();
    o_switchPlaylist(soundEngine::PlaylistDefinitions::SOUNDTRACK_INGAME);
}

void MainMobilePreview::o_update() {
    // The world time lock, time validation, in-game menu, offers, trainings
    // window and progress mediator update here once they exist.
    MainAbstract::o_update();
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
    // An ad-free player's banner is hidden here once the advert service exists.
    (void)adFree;
    MainAbstract::o_changeGlobalPayment(adFree);
}

}  // namespace morvi::controller
