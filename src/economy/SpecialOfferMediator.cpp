/*
 * Runs offers from start to end: _init takes up the stored ones, _tryStartOffer may add one from
 * the queue, and _update counts them down and ends them. m_running and m_lastSecond are parallel,
 * so a push or erase on one is matched on the other. _init appends without clearing, so it should
 * run once, and before _tryStartOffer, which then sees an offer that is still running.
 */
#include "economy/SpecialOfferMediator.h"

#include <cmath>

#include "foundation/Constants.h"
#include "platform/debug/debugLog.h"

namespace morvi::economy {

using foundation::Constants;

SpecialOfferMediator::SpecialOfferMediator(playerProfile::PlayerProfile& profile,
                                           SpecialOfferBonusMasterMediator& bonusMaster, Clock wallClock,
                                           Random random, double duration)
    : m_profile(profile),
      m_bonusMaster(bonusMaster),
      m_wallClock(std::move(wallClock)),
      m_random(std::move(random)),
      m_duration(duration > 0 ? duration : DEFAULT_DURATION) {}

void SpecialOfferMediator::_init() {
    const double now = m_wallClock();
    bool dropped = false;
    for (const platform::Value& stored : m_profile._getOffersCurrentActivated()) {
        const auto offer = Offer::_fromValue(stored);
        if (!offer) {
            platform::debugLog("economy", "a stored offer that is no offer was dropped");
            dropped = true;
            continue;
        }
        // Such an offer was not activated here, so it goes without a deactivation signal.
        if (offer->_timeLeft(now) <= 0 || o_disabled(offer->_id)) {
            dropped = true;
            continue;
        }
        m_running.push_back(*offer);
        // -1 matches no remaining second, so the first _update reports to the targets at once.
        m_lastSecond.push_back(-1);
        m_bonusMaster._offerActivated(*offer);
    }
    if (dropped) o_save();
}

bool SpecialOfferMediator::_tryStartOffer() {
    if (!m_running.empty()) return false;
    const double now = m_wallClock();
    const bool seasoned = m_profile._getGlobalAplicationStarts() > Constants::_SPECIAL_OFFER_SESSION_STARTS ||
                          now - m_profile._getGlobalTimeFirstRun() >= Constants::_SPECIAL_OFFER_SESSION_TIME_UNLOCK;
    if (!seasoned) return false;
    // Counted from the last offer's start, not its end. The draw comes after these checks and the
    // queue is touched last, so a refusal up to there uses up no queued id.
    if (now - m_profile._getGlobalOfferLastTime() < Constants::_SPECIAL_OFFER_INTERVAL) return false;
    if (!(m_random() < Constants::_SPECIAL_OFFER_SANCE_TO_SHOW)) return false;
    const std::string id = o_nextId();
    if (id.empty()) return false;
    Offer offer(id, now, m_duration);
    m_running.push_back(offer);
    m_lastSecond.push_back(-1);
    m_profile._setGlobalOfferLastTime(now);
    o_save();
    m_bonusMaster._offerActivated(offer);
    SIGNAL_OFFER_STARTED.dispatch(offer);
    return true;
}

void SpecialOfferMediator::_update() {
    const double now = m_wallClock();
    // o_end erases entry i and the next one moves into its place, so i advances only past an offer
    // that goes on.
    for (std::size_t i = 0; i < m_running.size();) {
        const double left = m_running[i]._timeLeft(now);
        // Rounded up: 1500 ms left is second 2, 1000 ms is second 1, and 0 comes only when the
        // time is over, so the targets get an update with 0 before the end.
        const double second = std::ceil(left / 1000);
        if (second != m_lastSecond[i]) {
            m_lastSecond[i] = second;
            m_bonusMaster._offerUpdate(m_running[i], left);
        }
        if (left <= 0) o_end(i);
        else ++i;
    }
}

void SpecialOfferMediator::_offerPermanetDisable(const std::string& offerId) {
    if (!o_disabled(offerId)) m_profile._pushOfferPermanentDisable(offerId);
    m_profile._offerRemoveAllOfferWithId(QUEUE, offerId);
    for (std::size_t i = 0; i < m_running.size(); ++i) {
        if (m_running[i]._id == offerId) {
            o_end(i);
            return;
        }
    }
}

bool SpecialOfferMediator::o_disabled(const std::string& id) const {
    for (const platform::Value& v : m_profile._getOfferPermanentDisable())
        if (v.isText() && v.asText() == id) return true;
    return false;
}

std::string SpecialOfferMediator::o_nextId() {
    // The first pass uses what the queue still holds and refills it once dry; the second draws
    // from the fresh queue. If that gives nothing either, the offers are all switched off, and the
    // empty id tells the caller so.
    for (int pass = 0; pass < 2; ++pass) {
        while (const auto id = m_profile._offerShiftID(QUEUE)) {
            if (Offer::_isOfferId(*id) && !o_disabled(*id)) return *id;
        }
        // Dry: every offer not switched off for good, in a new order.
        for (const std::string& id : Offer::_ids())
            if (!o_disabled(id)) m_profile._offerPushID(QUEUE, id);
        m_profile._offerShuffleArray(QUEUE);
    }
    return {};
}

void SpecialOfferMediator::o_end(std::size_t index) {
    // Copied, because the erase below destroys the entry that the signal still has to carry.
    const Offer offer = m_running[index];
    m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(index));
    m_lastSecond.erase(m_lastSecond.begin() + static_cast<std::ptrdiff_t>(index));
    o_save();
    m_bonusMaster._offerDeactivated(offer);
}

void SpecialOfferMediator::o_save() {
    platform::Value::List stored;
    for (const Offer& offer : m_running) stored.push_back(offer._toValue());
    m_profile._setOffersCurrentActivated(std::move(stored));
}

}  // namespace morvi::economy
