#pragma once
// The application controller: works out the screen metrics before the GPU
// stage starts, creates the game core switched off, sets the coin balance
// from the profile, then joins the controllers of each concern (dialogs,
// level flow, trainings, economy, corner buttons, back key) in start-up
// order and shows the main menu at the end of start-up. It writes the
// game's events from the signals it hears.

#include <memory>
#include <optional>
#include <string>

#include "app/MainAbstract.h"
#include "controller/BackKeyController.h"
#include "controller/CoinCounterController.h"
#include "controller/CornerButtonsController.h"
#include "controller/DialogsController.h"
#include "controller/EconomyController.h"
#include "controller/InGameHudController.h"
#include "controller/LeaderBoardController.h"
#include "controller/LevelFlowController.h"
#include "controller/LevelProgressController.h"
#include "controller/RewardedVideoAds.h"
#include "controller/TrainingsController.h"
#include "economy/AdsManager.h"
#include "graphics/background/Foreground.h"
#include "ingame/MouseCursor.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/runtime/ScriptPlayer.h"
#include "platform/services/Ads.h"
#include "platform/services/LocalNotifications.h"
#include "platform/signals/ConnectionList.h"
#include "utils/connection/IInternetConnection.h"

namespace morvi::controller {

class MainMobilePreview : public app::MainAbstract {
public:
    explicit MainMobilePreview(const Host& host);
    ~MainMobilePreview() override;

    // The menus are on screen.
    bool _isMainMenuShown() const { return m_menuShown; }
    // The menus; null before their start-up step (or when a subclass made none).
    mainMenu::MainMenuMediator* _getMainMenu() const;
    // Where a script's texts and grid cells are on screen.
    platform::ScriptPlayer::Targets _scriptTargets();

    // --- For the developer views, which open over the started game ---
    // The menus shown, as at the end of start-up.
    void _showMainMenu() { o_showMainMenu(); }
    void _changeSkin(const std::string& skinId) { o_changeSkin(skinId); }
    // What a developer view made, kept for the whole run.
    void _keepDemoView(std::shared_ptr<void> view) { m_demoView = std::move(view); }

    LevelFlowController* _getLevelFlow() const { return m_levelFlow.get(); }
    engine::LevelExecuteMobileMediator* _getLevelExecute() const;
    DialogsController* _getDialogs() const { return m_dialogs.get(); }
    economy::AdsManager* _getAdsManager() const { return m_adsManager.get(); }
    platform::Ads* _getAds() const { return m_ads.get(); }
    RewardedVideoAds* _getRewardedVideo() const { return m_rewardedVideo.get(); }
    CoinCounterController* _getCoinCounter() const { return m_coinCounter.get(); }
    CornerButtonsController* _getCornerButtons() const { return m_cornerButtons.get(); }
    TrainingsController* _getTrainings() const { return m_trainings.get(); }
    EconomyController* _getEconomy() const { return m_economy.get(); }
    LeaderBoardController* _getLeaderBoard() const { return m_leaderBoardController.get(); }

protected:
    void o_startLoadings() override;
    void o_create_GameCoreMediator() override;
    void o_finalInit() override;
    void o_created_completed_MainDatabase_Profile_MainMenuMediator() override;
    void o_completedLoadings() override;
    void o_aplicationInicialized() override;
    void o_showMainMenu() override;
    void o_hideMainMenu() override;
    void o_update() override;
    void o_changeGlobalPayment(bool adFree) override;
    void o_beforeSave() override;
    // Scheduled on the device's local notifications under the id + 6000.
    void o_createNotification(std::int32_t id, const std::string& title, const std::string& message, double seconds,
                              std::int32_t type) override;
    void o_showBanner() override;

    // The quit dialog's confirmation; the controller's own does nothing.
    virtual void o_closeAplication() {}
    // Every report of the connection monitor: kept and passed to every receiver.
    void o_conectedOnInternet(bool online);
    // The back key, once nothing on the stage has the focus.
    void o_backKey();
    // Online: a rewarded video, then the collect reward; offline: the go-online notice.
    void o_collectFromAdvertisement();

private:
    static const Host& o_settings(const Host& host);
    // The start-up steps' parts, in the order they run.
    void o_wireAds(const app::AppServices& services);
    void o_createDialogs(const app::AppServices& services);
    void o_createLevelFlow(const app::AppServices& services);
    void o_createTrainings(const app::AppServices& services);
    void o_createEconomy(const app::AppServices& services);
    void o_wireMenus(const app::AppServices& services);
    // The corner buttons and the coin counter, at start-up step 8.
    void o_createCornerButtons(const app::AppServices& services);
    // A "screen" event whenever the shown menu changes screen.
    void o_watchScreen();
    // The current playlist paused, the given one made current and continued.
    void o_switchPlaylist(const std::string& playlist);

    // None without HTTP: the game stays offline.
    std::unique_ptr<utils::IInternetConnection> m_connection;
    bool m_connectionChecked = false;
    std::unique_ptr<platform::LocalNotifications> m_localNotifications;
    bool m_menuShown = false;
    std::optional<std::string> m_lastScreen;
    bool m_online = false;
    std::unique_ptr<platform::Ads> m_ads;
    std::unique_ptr<economy::AdsManager> m_adsManager;
    // Every rewarded video, paused around and paid through here.
    std::unique_ptr<RewardedVideoAds> m_rewardedVideo;
    // The level whose collect button asked for the video on screen.
    std::optional<std::string> m_collectLevel;
    // The banner stood when the story video began: it comes back after.
    bool m_bannerBeforeVideo = false;
    // The info boxes and the coins message of the HUD.
    std::unique_ptr<InGameHudController> m_inGameHudController;
    // The progress gates, tutorials and the solution payment; after the profile.
    std::unique_ptr<LevelProgressController> m_levelProgressController;
    std::unique_ptr<ingame::MouseCursor> m_mouseCursor;
    std::unique_ptr<DialogsController> m_dialogs;
    std::unique_ptr<LeaderBoardController> m_leaderBoardController;
    std::unique_ptr<LevelFlowController> m_levelFlow;
    // The trainings, paid for shares through the rewarded video.
    std::unique_ptr<TrainingsController> m_trainings;
    // Interstitials, offers and the world time lock.
    std::unique_ptr<EconomyController> m_economy;
    std::unique_ptr<BackKeyController> m_backKey;
    std::unique_ptr<CoinCounterController> m_coinCounter;
    std::unique_ptr<CornerButtonsController> m_cornerButtons;
    // The darkening veil over the menu scenery, in high quality only.
    std::unique_ptr<graphics::Foreground> m_foreground;
    // What a developer view made, kept for the whole run.
    std::shared_ptr<void> m_demoView;
    // Last: they end before everything their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
