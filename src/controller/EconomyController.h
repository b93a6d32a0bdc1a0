#pragma once
// The economy as the application runs it: interstitials paused around, the
// time-limited offers with their targets and notice, and the timed lock of
// newly reached worlds reported to the world cards, and the coins-for-a-video
// bubble on the grid.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppServices.h"
#include "economy/AdvertisementMediator.h"
#include "economy/SpecialOfferBonusMasterMediator.h"
#include "economy/SpecialOfferMediator.h"
#include "economy/VideoBubbleRules.h"
#include "economy/WorldTimeLock.h"
#include "engine/core/GameEngine.h"
#include "foundation/IGlobalStage.h"
#include "graphics/bubbleReward/BubbleCollectAnimation.h"
#include "graphics/bubbleReward/BubbleRewardButton.h"
#include "gstage/IGstageII.h"
#include "gui/GUIManager.h"
#include "ingame/InGameGUI.h"
#include "loaders/MainDataBase.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Ads.h"
#include "platform/signals/ConnectionList.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpInGameMenu.h"
#include "popUp/PopUpNotice.h"
#include "popUp/PopUpOffer.h"
#include "popUp/PopUpShop.h"

namespace morvi::controller {

class EconomyController {
public:
    static constexpr double START_OFFER_DELAY_MS = 1000;

    // The application's pause and resume around an interstitial.
    struct Pause {
        std::function<void()> pause;
        std::function<void()> resume;
    };
    // Where an offer's in-game targets are; null while there is no HUD.
    using Hud = std::function<ingame::InGameGUI*()>;
    // A world card's lock: (world id, lock type, ms left).
    using LockTime = std::function<void(const std::string&, std::int32_t, double)>;

    // Everything must outlive the controller; without a notice, coins that
    // fall short in the shop say nothing.
    EconomyController(platform::Runtime& runtime, platform::Ads& ads, playerProfile::PlayerProfile& profile,
                      gui::GUIManager& gui, foundation::IGlobalStage& hub, std::vector<std::string> worldIds,
                      Pause pause, Hud hud, LockTime lockTime, popUp::PopUpNotice* notice = nullptr);
    // The application's parts: the playable worlds from its level database,
    // the HUD from its game core.
    EconomyController(const app::AppServices& services, platform::Ads& ads, Pause pause, LockTime lockTime,
                      popUp::PopUpNotice* notice = nullptr);
    ~EconomyController();
    EconomyController(const EconomyController&) = delete;
    EconomyController& operator=(const EconomyController&) = delete;

    // The playable worlds of the level tree, in order.
    static std::vector<std::string> _worldIds(const loaders::MainDataBase& database);

    // The in-game menu and the quit dialog show an interstitial as their gate says.
    void _gateInterstitials(popUp::PopUpInGameMenu& inGameMenu, popUp::PopUpCloseApplication& quit);
    void _setAdFree(bool adFree);
    // Running offers taken up, and the start offer tried a second later.
    void _startOffers();
    // The main menu's skin button: the shop on its skin tab, on the navigation path.
    void _openShop();
    // Every frame.
    void _update();

    // The video bubble: one bubble and one collect effect for the whole run.
    using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The cells of the running level that no piece holds.
    static Cells _emptyCells(const engine::GameEngine& engine);
    // At a level's start: on a random empty cell where the rules allow it.
    void _placeVideoBubble(const std::string& levelId, gstage::IGstageII& stage, const Cells& emptyCells);
    // Off the grid (a level being prepared, the main menu).
    void _clearVideoBubble();
    // What the finished collect leads on to: the rewarded video's offer.
    void _setVideoOffer(std::function<void()> offerVideo) { m_videoOffer = std::move(offerVideo); }
    bool _isVideoBubbleShown() const { return m_videoBubbleStage != nullptr; }
    // Null until it was first placed.
    graphics::BubbleRewardButton* _getVideoBubble() { return m_videoBubble.get(); }

    economy::AdvertisementMediator& _getAdvertisement() { return m_advertisement; }
    economy::SpecialOfferMediator& _getOffers() { return m_offers; }
    economy::WorldTimeLock& _getWorldTimeLock() { return m_worldTimeLock; }
    popUp::PopUpOffer& _getPopUpOffer() { return *m_popUpOffer; }
    popUp::PopUpShop& _getShop() { return *m_shop; }
    bool _isPausedForAdvert() const { return m_pausedForAdvert; }

private:
    void o_wireInterstitials();
    void o_wireOfferTargets();
    void o_wireOfferDialogs();
    void o_wireWorldTimeLock();
    void o_wireShop();
    void o_collectVideoBubble();

    platform::Runtime& m_runtime;
    gui::GUIManager& m_gui;
    Pause m_pause;
    Hud m_hud;
    LockTime m_lockTime;
    popUp::PopUpNotice* m_notice;
    economy::AdvertisementMediator m_advertisement;
    economy::SpecialOfferBonusMasterMediator m_bonusMaster;
    economy::SpecialOfferMediator m_offers;
    economy::WorldTimeLock m_worldTimeLock;
    std::unique_ptr<popUp::PopUpOffer> m_popUpOffer;
    std::unique_ptr<popUp::PopUpShop> m_shop;
    bool m_pausedForAdvert = false;
    platform::TimerId m_startOfferTimer = 0;
    economy::VideoBubbleRules m_videoBubbleRules;
    std::unique_ptr<graphics::BubbleRewardButton> m_videoBubble;
    std::unique_ptr<graphics::BubbleCollectAnimation> m_videoCollect;
    gstage::IGstageII* m_videoBubbleStage = nullptr;
    std::function<void()> m_videoOffer;
    // What outlives this learns from it that this is gone.
    std::shared_ptr<void> m_alive = std::make_shared<bool>();
    // Last: they end before what their listeners use.
    platform::ConnectionList m_connections;
};

}  // namespace morvi::controller
