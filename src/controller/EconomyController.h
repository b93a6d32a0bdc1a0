#pragma once
// The economy as the application runs it: interstitials paused around, the
// time-limited offers with their targets and notice, and the timed lock of
// newly reached worlds reported to the world cards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/AdvertisementMediator.h"
#include "economy/SpecialOfferBonusMasterMediator.h"
#include "economy/SpecialOfferMediator.h"
#include "economy/WorldTimeLock.h"
#include "foundation/IGlobalStage.h"
#include "gui/GUIManager.h"
#include "ingame/InGameGUI.h"
#include "loaders/MainDataBase.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Ads.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpCloseApplication.h"
#include "popUp/PopUpInGameMenu.h"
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

    // Everything must outlive the controller.
    EconomyController(platform::Runtime& runtime, platform::Ads& ads, playerProfile::PlayerProfile& profile,
                      gui::GUIManager& gui, foundation::IGlobalStage& hub, std::vector<std::string> worldIds,
                      Pause pause, Hud hud, LockTime lockTime);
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
    void _openShop();
    // Every frame.
    void _update();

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

    platform::Runtime& m_runtime;
    Pause m_pause;
    Hud m_hud;
    LockTime m_lockTime;
    economy::AdvertisementMediator m_advertisement;
    economy::SpecialOfferBonusMasterMediator m_bonusMaster;
    economy::SpecialOfferMediator m_offers;
    economy::WorldTimeLock m_worldTimeLock;
    std::unique_ptr<popUp::PopUpOffer> m_popUpOffer;
    std::unique_ptr<popUp::PopUpShop> m_shop;
    bool m_pausedForAdvert = false;
    platform::TimerId m_startOfferTimer = 0;
};

}  // namespace morvi::controller
