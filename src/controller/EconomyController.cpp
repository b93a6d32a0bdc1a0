/*
 * Joins the economy's parts to the running game: the constructor connects the signals of adverts,
 * offers, world locks and the shop to handlers that reach the HUD, the pop-ups and the callbacks
 * given by the application. An offer's start goes from the offer mediator to its pop-up, while the
 * bonus master's signals carry the offer to its targets in the HUD. _update drives the offers and
 * the world locks. The video bubble has its own path: placed for a level, tapped, played out as a
 * collect effect, then handed on to the video offer callback. m_videoBubbleStage tells whether the
 * bubble is on a grid.
 */
#include "controller/EconomyController.h"

#include <string>

#include "controller/InGameHudController.h"
#include "engine/core/structures/DataStructures.h"
#include "foundation/Constants.h"
#include "gstage/LayerDepthConfiguration.h"
#include "ingame/BossManager.h"
#include "ingame/InGameSuperWeaponMediator.h"
#include "mainMenu/CurrentPath.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/PopUpGoOnlineCollectAdds.h"

namespace morvi::controller {

// m_offers is built with m_bonusMaster, so the header has to keep the bonus master declared before
// it. The clock and random lambdas hold the runtime and not this controller. The wiring waits for
// the body, when the shop, the offers and the pop-up it connects to all exist.
EconomyController::EconomyController(platform::Runtime& runtime, platform::Ads& ads,
                                     playerProfile::PlayerProfile& profile, gui::GUIManager& gui,
                                     foundation::IGlobalStage& hub, std::vector<std::string> worldIds, Pause pause,
                                     Hud hud, LockTime lockTime, popUp::PopUpNotice* notice)
    : m_runtime(runtime),
      m_gui(gui),
      m_pause(std::move(pause)),
      m_hud(std::move(hud)),
      m_lockTime(std::move(lockTime)),
      m_notice(notice),
      m_advertisement(runtime, ads),
      m_offers(profile, m_bonusMaster, [&runtime] { return runtime.wallClock(); }, [&runtime] { return runtime.random(); }),
      m_worldTimeLock(profile, std::move(worldIds), [&runtime] { return runtime.wallClock(); }),
      m_popUpOffer(std::make_unique<popUp::PopUpOffer>(gui, hub)),
      m_shop(std::make_unique<popUp::PopUpShop>(gui, hub, runtime, profile)),
      m_videoBubbleRules(&ingame::BossManager::_isBossInLevel) {
    o_wireInterstitials();
    o_wireOfferTargets();
    o_wireOfferDialogs();
    o_wireWorldTimeLock();
    o_wireShop();
}

// The start timer's callback captures this, so a pending one is cancelled first. The bubble leaves
// its stage and the collect effect leaves the GUI layer before either is disposed, because both
// were handed over there while this class keeps the ownership.
EconomyController::~EconomyController() {
    if (m_startOfferTimer) m_runtime.clearTimeout(m_startOfferTimer);
    _clearVideoBubble();
    if (m_videoCollect) {
        m_gui._getLayer()._removeChild(m_videoCollect.get());
        m_videoCollect->_dispose();
    }
    if (m_videoBubble) m_videoBubble->_dispose();
}

// The HUD is looked up again at each call, so a GUI that the core creates or replaces later is
// found. The cast gives null when there is no GUI or it is of another type, and the offer handlers
// then do nothing.
EconomyController::EconomyController(const app::AppServices& services, platform::Ads& ads, Pause pause,
                                     LockTime lockTime, popUp::PopUpNotice* notice)
    : EconomyController(
          services.runtime, ads, services.profile, services.gui, services.hub, _worldIds(services.database),
          std::move(pause),
          [&core = services.gameCore] { return dynamic_cast<ingame::InGameGUI*>(core._getInGameGui()); },
          std::move(lockTime), notice) {}

// Walks categories and their worlds in database order and skips null entries, worlds of another
// type and worlds without an id. The result can therefore be shorter than the number of worlds.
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
    m_connections += m_advertisement.SIGNAL_ADVERTISEMENT_START.connect([this] {
        // The flag is set even when no pause callback was given. Two starts followed by one finish
        // give one pause and one resume; a finish without a start gives nothing.
        if (m_pausedForAdvert) return;
        m_pausedForAdvert = true;
        if (m_pause.pause) m_pause.pause();
    });
    m_connections += m_advertisement.SIGNAL_ADVERTISEMENT_FINISHED.connect([this] {
        if (!m_pausedForAdvert) return;
        m_pausedForAdvert = false;
        if (m_pause.resume) m_pause.resume();
    });
}

void EconomyController::_gateInterstitials(popUp::PopUpInGameMenu& inGameMenu, popUp::PopUpCloseApplication& quit) {
    // The dialogs keep their gate: once this is gone it answers "none ready".
    const auto ready = [this, alive = std::weak_ptr<void>(m_alive)] {
        // The weak pointer is tested first, so m_advertisement is not touched once the controller
        // is gone. The gate needs this because it lives in the dialogs, while the two listeners
        // below end with m_connections.
        return !alive.expired() && m_advertisement._isInterstitialReady();
    };
    inGameMenu._setInterstitialGate(m_runtime, ready);
    quit._setInterstitialGate(m_runtime, ready);
    m_connections += inGameMenu.SIGNAL_SHOW_INTERSTITIAL.connect([this] { m_advertisement._showInterstitial(); });
    m_connections += quit.SIGNAL_SHOW_INTERSTITIAL.connect([this] { m_advertisement._showInterstitial(); });
}

void EconomyController::_setAdFree(bool adFree) { m_advertisement._setAdFree(adFree); }

void EconomyController::o_wireOfferTargets() {
    // The bonus master has put the prices in force (or back) before these run.
    m_connections += m_bonusMaster.SIGNAL_OFFER_ACTIVATED.connect([this](const economy::Offer& offer) {
        // The HUD is fetched per signal and not kept, as an offer can change while no level's HUD
        // exists. One offer may cover the solution and several weapons, so both checks run and
        // each weapon id is passed on separately.
        ingame::InGameGUI* hud = m_hud ? m_hud() : nullptr;
        if (!hud) return;
        if (offer._isSolutionOffer()) hud->_offerShowSolutionActivated();
        for (std::int32_t weapon : offer._weaponIds()) hud->_getInGameSuperWeapontMediator()._offerActivated(weapon);
    });
    m_connections += m_bonusMaster.SIGNAL_OFFER_UPDATE.connect([this](const economy::Offer& offer, double msLeft) {
        ingame::InGameGUI* hud = m_hud ? m_hud() : nullptr;
        if (!hud) return;
        if (offer._isSolutionOffer()) hud->_offerShowSolutionUpdate(msLeft);
        for (std::int32_t weapon : offer._weaponIds())
            hud->_getInGameSuperWeapontMediator()._offerUpdate(weapon, msLeft);
    });
    m_connections += m_bonusMaster.SIGNAL_OFFER_DEACTIVATED.connect([this](const economy::Offer& offer) {
        ingame::InGameGUI* hud = m_hud ? m_hud() : nullptr;
        if (!hud) return;
        if (offer._isSolutionOffer()) hud->_offerShowSolutionDeactivated();
        for (std::int32_t weapon : offer._weaponIds()) hud->_getInGameSuperWeapontMediator()._offerDeactivated(weapon);
    });
    // The shop's skin items follow the prices in force themselves.
}

void EconomyController::o_wireOfferDialogs() {
    // The time left is worked out from the wall clock at the moment of the signal, so the pop-up
    // starts from the current remainder.
    m_connections += m_offers.SIGNAL_OFFER_STARTED.connect([this](const economy::Offer& offer) {
        m_popUpOffer->_showOffer(offer._id, offer._timeLeft(m_runtime.wallClock()));
    });
    // A skin bought at an offer's price ends that offer for good.
    m_connections += m_shop->SIGNAL_OFFER_USED.connect(
        [this](const std::string& offerId) { m_offers._offerPermanetDisable(offerId); });
}

void EconomyController::_startOffers() {
    m_offers._init();
    // A second call within the delay replaces the pending timer, so a single start attempt follows
    // the last call.
    if (m_startOfferTimer) m_runtime.clearTimeout(m_startOfferTimer);
    m_startOfferTimer = m_runtime.setTimeout(START_OFFER_DELAY_MS, [this] {
        // Zero stands for no timer pending. Resetting it here keeps the destructor and a later
        // _startOffers from clearing a timer that has already fired.
        m_startOfferTimer = 0;
        m_offers._tryStartOffer();
    });
}

void EconomyController::_openShop() {
    // The path entry added here is taken back by the shop's close handler in o_wireShop, so the
    // two must name the same position, SHOP_SKIN.
    mainMenu::CurrentPath::_instance()._addPosition(mainMenu::CurrentPath::SHOP_SKIN,
                                                    mainMenu::CurrentPath::MOVE_BTN_SKIN);
    m_shop->_activate(true);
}

void EconomyController::o_wireShop() {
    m_connections += m_shop->SIGNAL_CLOSE.connect(
        [] { mainMenu::CurrentPath::_instance()._back({mainMenu::CurrentPath::SHOP_SKIN}); });
    // The coins message of the weapon panel, with the skin's price.
    m_connections += m_shop->SIGNAL_NOT_ENOUGH_GOLD.connect([this](const std::string& skinId) {
        const popUp::ShopSkinItem* item = m_shop->_getItem(skinId);
        // Without a notice pop-up, or with an id the shop has no item for, the click passes
        // silently. The price below is read through the item's product id, which is not taken to
        // be the same as the skin id.
        if (!m_notice || !item) return;
        popUp::PopUpNotice::Notice notice;
        notice.titleKey = InGameHudController::NO_GOLD_TEXT;
        notice.titleArguments = {std::to_string(playerProfile::GoldLogic::_getGoldById(item->_getProductId()))};
        m_notice->_queue(std::move(notice));
    });
}

void EconomyController::o_wireWorldTimeLock() {
    m_connections +=
        m_worldTimeLock.SIGNAL_LOCK_TIME.connect([this](const std::string& worldId, std::int32_t type, double left) {
            if (m_lockTime) m_lockTime(worldId, type, left);
        });
}

void EconomyController::_update() {
    m_offers._update();
    m_worldTimeLock._update();
}

// Scans row by row, so a grid 3 wide and 2 high with a piece on (1,0) gives (0,0), (2,0), (0,1),
// (1,1), (2,1). Coordinates without a node are left out, and an engine without a data structure
// gives an empty list.
EconomyController::Cells EconomyController::_emptyCells(const engine::GameEngine& engine) {
    Cells cells;
    const engine::DataStructures* state = engine._getDataStructure();
    if (!state) return cells;
    const engine::TileGraph& graph = state->_getTileGraph();
    for (std::int32_t y = 0; y < graph._heightGraph; ++y)
        for (std::int32_t x = 0; x < graph._widthGraph; ++x)
            if (const engine::TileNode* node = graph._getNode(x, y); node && node->_entities.empty())
                cells.emplace_back(x, y);
    return cells;
}

void EconomyController::_placeVideoBubble(const std::string& levelId, gstage::IGstageII& stage,
                                          const Cells& emptyCells) {
    // Clearing first keeps the bubble on one stage at most, and also takes the old one away when
    // the rules or the cell choice then end the method early.
    _clearVideoBubble();
    if (!m_videoBubbleRules._isOfferedOn(levelId)) return;
    const auto cell = economy::VideoBubbleRules::_pickCell(emptyCells, m_runtime.random());
    if (!cell) return;
    if (!m_videoBubble) {
        // Built on first use and kept for later levels, so the value, the layer and the click
        // listener are set up once. Connecting outside this block would make one tap run the
        // handler several times.
        m_videoBubble = std::make_unique<graphics::BubbleRewardButton>(true);
        m_videoBubble->_setValue(playerProfile::GoldLogic::_COLLECT_VIDEO_IN_GRID);
        m_videoBubble->_layerIndex(gstage::LayerDepthConfiguration::BUTTON_AREA);
        m_connections +=
            m_videoBubble->SIGNAL_CLICK.connect([this](const gstage::UserData&) { o_collectVideoBubble(); });
    }
    // The cell's column and row are turned into pixels here, and o_collectVideoBubble later reads
    // the position back from the bubble itself.
    m_videoBubble->x(foundation::Constants::_getPixelX(cell->first));
    m_videoBubble->y(foundation::Constants::_getPixelY(cell->second));
    stage._addGraphics(*m_videoBubble);
    // From here the bubble counts as shown: _clearVideoBubble and the tap handler both go by this
    // pointer. The stage has to stay alive until the bubble is cleared from it.
    m_videoBubbleStage = &stage;
}

// Takes the bubble off its stage but keeps the object for the next level. A repeated call does
// nothing, since the stage pointer is already null.
void EconomyController::_clearVideoBubble() {
    if (!m_videoBubbleStage || !m_videoBubble) return;
    m_videoBubbleStage->_removeGraphics(*m_videoBubble);
    m_videoBubbleStage = nullptr;
}

void EconomyController::o_collectVideoBubble() {
    // Off the grid at the tap, so one bubble pays once.
    if (!m_videoBubbleStage) return;
    // Offline the bubble stays and the player is asked to go online.
    if (!m_advertisement._isOnline()) {
        popUp::PopUpGoOnlineCollectAdds::Activate();
        return;
    }
    // The effect has to burst where the bubble stood, so the position is taken before the bubble
    // leaves the grid. The cast drops any fraction of a pixel.
    const auto x = static_cast<std::int32_t>(m_videoBubble->x());
    const auto y = static_cast<std::int32_t>(m_videoBubble->y());
    _clearVideoBubble();
    if (!m_videoCollect) {
        // Created at the first collect and left in the GUI layer until the destructor. The finish
        // listener reads m_videoOffer when the effect ends, so a callback set after this point is
        // still used, and an empty one is skipped.
        m_videoCollect = std::make_unique<graphics::BubbleCollectAnimation>(m_runtime);
        m_gui._getLayer()._addChild(m_videoCollect.get());
        m_connections += m_videoCollect->SINGLA_FINISH_ANIMATION.connect([this](const gstage::UserData&) {
            if (m_videoOffer) m_videoOffer();
        });
    }
    m_videoCollect->_breakBubble(x, y, m_videoBubble->_getValue());
}

}  // namespace morvi::controller
