#include "controller/EconomyController.h"

#include "ingame/InGameSuperWeaponMediator.h"

namespace morvi::controller {

EconomyController::EconomyController(platform::Runtime& runtime, platform::Ads& ads,
                                     playerProfile::PlayerProfile& profile, gui::GUIManager& gui,
                                     foundation::IGlobalStage& hub, std::vector<std::string> worldIds, Pause pause,
                                     Hud hud, LockTime lockTime)
    : m_runtime(runtime),
      m_pause(std::move(pause)),
      m_hud(std::move(hud)),
      m_lockTime(std::move(lockTime)),
      m_advertisement(runtime, ads),
      m_offers(profile, m_bonusMaster, [&runtime] { return runtime.wallClock(); }, [&runtime] { return runtime.random(); }),
      m_worldTimeLock(profile, std::move(worldIds), [&runtime] { return runtime.wallClock(); }),
      m_popUpOffer(std::make_unique<popUp::PopUpOffer>(gui, hub)),
      m_shop(std::make_unique<popUp::PopUpShop>(gui, hub, runtime, profile)) {
    o_wireInterstitials();
    o_wireOfferTargets();
    o_wireOfferDialogs();
    o_wireWorldTimeLock();
}

EconomyController::~EconomyController() {
    if (m_startOfferTimer) m_runtime.clearTimeout(m_startOfferTimer);
}

std::vector<std::string> EconomyController::_worldIds(const loaders::MainDataBase& database) {
    std::vector<std::string> ids;
    for (const auto& category : database._categoriesDef) {
        if (!category) continue;
        for (const auto& world : category->_worlds) {
            if (!world || world->_type != "playAble") continue;
            if (const auto id = database._getID(world)) ids.push_back(*id);
        }
    }
    return ids;
}

void EconomyController::o_wireInterstitials() {
    // Paired: a resume only follows this advert's own pause.
    m_advertisement.SIGNAL_ADVERTISEMENT_START.add([this] {
        if (m_pausedForAdvert) return;
        m_pausedForAdvert = true;
        if (m_pause.pause) m_pause.pause();
    });
    m_advertisement.SIGNAL_ADVERTISEMENT_FINISHED.add([this] {
        if (!m_pausedForAdvert) return;
        m_pausedForAdvert = false;
        if (m_pause.resume) m_pause.resume();
    });
}

void EconomyController::_gateInterstitials(popUp::PopUpInGameMenu& inGameMenu, popUp::PopUpCloseApplication& quit) {
    const auto ready = [this] { return m_advertisement._isInterstitialReady(); };
    inGameMenu._setInterstitialGate(m_runtime, ready);
    quit._setInterstitialGate(m_runtime, ready);
    inGameMenu.SIGNAL_SHOW_INTERSTITIAL.add([this] { m_advertisement._showInterstitial(); });
    quit.SIGNAL_SHOW_INTERSTITIAL.add([this] { m_advertisement._showInterstitial(); });
}

void EconomyController::_setAdFree(bool adFree) { m_advertisement._setAdFree(adFree); }

void EconomyController::o_wireOfferTargets() {
    // The bonus master has put the prices in force (or back) before these run.
    m_bonusMaster.SIGNAL_OFFER_ACTIVATED.add([this](const economy::Offer& offer) {
        ingame::InGameGUI* hud = m_hud ? m_hud() : nullptr;
        if (!hud) return;
        if (offer._isSolutionOffer()) hud->_offerShowSolutionActivated();
        for (std::int32_t weapon : offer._weaponIds()) hud->_getInGameSuperWeapontMediator()._offerActivated(weapon);
    });
    m_bonusMaster.SIGNAL_OFFER_UPDATE.add([this](const economy::Offer& offer, double msLeft) {
        ingame::InGameGUI* hud = m_hud ? m_hud() : nullptr;
        if (!hud) return;
        if (offer._isSolutionOffer()) hud->_offerShowSolutionUpdate(msLeft);
        for (std::int32_t weapon : offer._weaponIds())
            hud->_getInGameSuperWeapontMediator()._offerUpdate(weapon, msLeft);
    });
    m_bonusMaster.SIGNAL_OFFER_DEACTIVATED.add([this](const economy::Offer& offer) {
        ingame::InGameGUI* hud = m_hud ? m_hud() : nullptr;
        if (!hud) return;
        if (offer._isSolutionOffer()) hud->_offerShowSolutionDeactivated();
        for (std::int32_t weapon : offer._weaponIds()) hud->_getInGameSuperWeapontMediator()._offerDeactivated(weapon);
    });
    // The shop's skin items follow the prices in force themselves.
}

void EconomyController::o_wireOfferDialogs() {
    m_offers.SIGNAL_OFFER_STARTED.add([this](const economy::Offer& offer) {
        m_popUpOffer->_showOffer(offer._id, offer._timeLeft(m_runtime.wallClock()));
    });
    // A skin bought at an offer's price ends that offer for good.
    m_shop->SIGNAL_OFFER_USED.add([this](const std::string& offerId) { m_offers._offerPermanetDisable(offerId); });
}

void EconomyController::_startOffers() {
    m_offers._init();
    if (m_startOfferTimer) m_runtime.clearTimeout(m_startOfferTimer);
    m_startOfferTimer = m_runtime.setTimeout(START_OFFER_DELAY_MS, [this] {
        m_startOfferTimer = 0;
        m_offers._tryStartOffer();
    });
}

void EconomyController::_openShop() { m_shop->_activate(true); }

void EconomyController::o_wireWorldTimeLock() {
    m_worldTimeLock.SIGNAL_LOCK_TIME.add([this](const std::string& worldId, std::int32_t type, double left) {
        if (m_lockTime) m_lockTime(worldId, type, left);
    });
}

void EconomyController::_update() {
    m_offers._update();
    m_worldTimeLock._update();
}

}  // namespace morvi::controller
