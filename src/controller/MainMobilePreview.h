#pragma once
// The application controller: works out the screen metrics before the GPU
// stage starts, creates the game core switched off, sets the coin balance
// from the profile, wires the menus and shows the main menu at the end of
// start-up. It writes the game's events from the signals it hears.

#include <memory>
#include <vector>

#include "app/MainAbstract.h"
#include "controller/CoinCounterController.h"
#include "controller/CornerButtonsController.h"
#include "controller/EconomyController.h"
#include "controller/InGameHudController.h"
#include "controller/LeaderBoardController.h"
#include "controller/LevelProgressController.h"
#include "controller/ResultInfoBoxesController.h"
#include "controller/RewardedVideoAds.h"
#include "controller/TrainingsController.h"
#include "economy/AdsManager.h"
#include "engine/LevelExecuteMobileMediator.h"
#include "graphics/background/Foreground.h"
#include "ingame/MouseCursor.h"
#include "mainMenu/MainMenuInGameMediator.h"
#include "mainMenu/MainMenuMediator.h"
#include "platform/runtime/ScriptPlayer.h"
#include "platform/services/Ads.h"
#include "platform/services/LocalNotifications.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpComingSoon.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/PopUpLevelCompleted.h"
#include "popUp/PopUpNoAdsAvaible.h"
#include "popUp/PopUpNotice.h"
#include "popUp/PopUpWorldCompleted.h"
#include "utils/connection/IInternetConnection.h"

namespace morvi::controller {

class MainMobilePreview : public app::MainAbstract {
    // The dialogs' developer view builds them over the started game.
    friend class DemoDialogs;
    // The level's developer view plays it on the started game.
    friend class DemoLevel;
    // The effects' developer view shows them over the started game.
    friend class DemoEffects;

public:
    explicit MainMobilePreview(const Host& host);
    ~MainMobilePreview() override;

    // The menus are on screen.
    bool _isMainMenuShown() const { return m_menuShown; }
    // The menus; null before their start-up step (or when a subclass made none).
    mainMenu::MainMenuMediator* _getMainMenu() const;
    // Where a script's texts and grid cells are on screen.
    platform::ScriptPlayer::Targets _scriptTargets();

    // Where the player is: a level, the in-game menu or the menus.
    static constexpr std::int32_t STATE_LEVEL = 0;
    static constexpr std::int32_t STATE_IN_GAME_MENU = 1;
    static constexpr std::int32_t STATE_MAIN_MENU = 2;
    std::int32_t _getGameState() const { return m_gameState; }
    engine::LevelExecuteMobileMediator* _getLevelExecute() const { return m_levelExecute.get(); }
    mainMenu::MainMenuInGameMediator* _getInGameMenu() const { return m_inGameMenu.get(); }
    popUp::PopUpLevelCompleted* _getPopUpLevelCompleted() const { return m_popUpLevelCompleted.get(); }
    popUp::PopUpInGameMenu* _getPopUpInGameMenu() const { return m_popUpInGameMenu.get(); }
    popUp::PopUpCloseApplication* _getPopUpCloseApplication() const { return m_popUpClose.get(); }
    economy::AdsManager* _getAdsManager() const { return m_adsManager.get(); }
    platform::Ads* _getAds() const { return m_ads.get(); }
    RewardedVideoAds* _getRewardedVideo() const { return m_rewardedVideo.get(); }
    CoinCounterController* _getCoinCounter() const { return m_coinCounter.get(); }
    CornerButtonsController* _getCornerButtons() const { return m_cornerButtons.get(); }
    ResultInfoBoxesController* _getResultInfoBoxes() const { return m_resultInfoBoxes.get(); }
    TrainingsController* _getTrainings() const { return m_trainings.get(); }
    EconomyController* _getEconomy() const { return m_economy.get(); }
    LeaderBoardController* _getLeaderBoard() const { return m_leaderBoardController.get(); }
    popUp::PopUpNotice* _getNotice() const { return m_notice.get(); }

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

    // The quit dialog's confirmation; the controller's own does nothing.
    virtual void o_closeAplication() {}
    // Every report of the connection monitor: kept and passed to every receiver.
    void o_conectedOnInternet(bool online);
    // The back key, once nothing on the stage has the focus.
    void o_backKey();

    // --- The level flow ---
    // A level chosen in the menus: a level ready to buy opens at 0 coins.
    void o_startLevelFromMenu(const std::string& levelId);
    void o_buyWorld(const std::string& worldId);
    void o_levelPreparing(const std::string& levelId);
    void o_levelStart(const std::string& levelId);
    void o_levelReset(const std::string& levelId);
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
    // The in-game menu's states.
    void o_inGameMenuShowed();
    void o_inGameMenuHiden();
    void o_nextWorld();
    // Online: a rewarded video, then the collect reward; offline: the go-online notice.
    void o_collectFromAdvertisement();
    void o_showBanner() override;

private:
    static const Host& o_settings(const Host& host);
    void o_wireMenus();
    void o_createDialogs();
    void o_wireInGameMenu();
    void o_wireAds();
    void o_createTrainings();
    void o_createEconomy();
    // The corner buttons and the coin counter, at start-up step 8.
    void o_createCornerButtons();
    // Where the player is, and the corner buttons that go with it.
    void o_setGameState(std::int32_t state);
    // A "dialog" event whenever a watched dialog opens or closes.
    void o_watchDialogs();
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
    std::unique_ptr<engine::LevelExecuteMobileMediator> m_levelExecute;
    std::int32_t m_gameState = STATE_MAIN_MENU;
    bool m_online = false;
    std::unique_ptr<platform::Ads> m_ads;
    std::unique_ptr<economy::AdsManager> m_adsManager;
    // Every rewarded video, paused around and paid through here.
    std::unique_ptr<RewardedVideoAds> m_rewardedVideo;
    // The level whose collect button asked for the video on screen.
    std::optional<std::string> m_collectLevel;
    // The banner stood when the story video began: it comes back after.
    bool m_bannerBeforeVideo = false;
    // The notices at the top of the screen (a rank, a training, coins short).
    std::unique_ptr<popUp::PopUpNotice> m_notice;
    std::unique_ptr<popUp::PopUpCloseApplication> m_popUpClose;
    std::unique_ptr<popUp::PopUpComingSoon> m_popUpComingSoon;
    std::unique_ptr<popUp::PopUpGoOnlineCollectAdds> m_popUpGoOnline;
    std::unique_ptr<popUp::PopUpNoAdsAvaible> m_popUpNoAds;
    std::unique_ptr<popUp::PopUpWorldCompleted> m_popUpWorldCompleted;
    std::unique_ptr<popUp::PopUpInGameMenu> m_popUpInGameMenu;
    std::unique_ptr<popUp::PopUpLevelCompleted> m_popUpLevelCompleted;
    std::unique_ptr<mainMenu::MainMenuInGameMediator> m_inGameMenu;
    std::unique_ptr<ResultInfoBoxesController> m_resultInfoBoxes;
    // The dialogs the back key closes, first open first.
    popUp::PopUpBackKeyList m_backKeyList;
    std::unique_ptr<LeaderBoardController> m_leaderBoardController;
    struct WatchedDialog {
        const char* name;
        const gui::PopUpAbstract* dialog;
        bool open;
    };
    std::vector<WatchedDialog> m_watchedDialogs;
    platform::SlotId m_coinsSlot = 0;
    // The info boxes and the coins message of the HUD.
    std::unique_ptr<InGameHudController> m_inGameHudController;
    // The progress gates, tutorials and the solution payment; after the profile.
    std::unique_ptr<LevelProgressController> m_levelProgressController;
    std::unique_ptr<ingame::MouseCursor> m_mouseCursor;
    // The darkening veil over the menu scenery, in high quality only.
    std::unique_ptr<graphics::Foreground> m_foreground;
    // The trainings, paid for shares through the rewarded video.
    std::unique_ptr<TrainingsController> m_trainings;
    // Interstitials, offers and the world time lock.
    std::unique_ptr<EconomyController> m_economy;
    std::unique_ptr<CoinCounterController> m_coinCounter;
    std::unique_ptr<CornerButtonsController> m_cornerButtons;
    // What a developer view made, kept for the whole run.
    std::shared_ptr<void> m_demoView;
};

}  // namespace morvi::controller
