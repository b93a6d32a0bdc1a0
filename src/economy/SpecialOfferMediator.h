#pragma once
// The time-limited offers of the run: at the application's start an offer
// may begin (after more than four starts or eight hours since the first run,
// at least four hours after the last offer, and then one start in five);
// the next one comes from the profile's offer queue, refilled and shuffled
// when it runs dry, leaving out offers switched off for good. A running offer
// is kept in the profile, so it goes on after a restart, and ends by itself
// when its time is over. Prices and targets are the bonus master's.

#include <functional>
#include <string>
#include <vector>

#include "economy/Offer.h"
#include "economy/SpecialOfferBonusMasterMediator.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::economy {

class SpecialOfferMediator {
public:
    using Clock = std::function<double()>;
    using Random = std::function<double()>;
    // The profile's queue of offer ids.
    static inline const std::string QUEUE = "specialOffers";
    // How long an offer runs: a setting of ours.
    static constexpr double DEFAULT_DURATION = 24.0 * 60 * 60 * 1000;

    // The wall clock (ms since 1970) and draws in [0, 1); the profile and the
    // bonus master must outlive the mediator.
    SpecialOfferMediator(playerProfile::PlayerProfile& profile, SpecialOfferBonusMasterMediator& bonusMaster,
                         Clock wallClock, Random random, double duration = DEFAULT_DURATION);

    // Takes up the offers the profile still holds: running ones go on, ended
    // ones and stored entries that are no offer are dropped.
    void _init();
    // The start rule above; true when an offer began.
    bool _tryStartOffer();
    // Once per frame: the targets hear the time left whenever a whole second
    // passes, and an offer whose time is over ends.
    void _update();
    // Records the offer as switched off for good and ends it if it runs; it
    // is never offered again.
    void _offerPermanetDisable(const std::string& offerId);

    const std::vector<Offer>& _getRunning() const { return m_running; }

    // An offer began (the offer dialog shows it).
    platform::Signal<const Offer&> SIGNAL_OFFER_STARTED;

private:
    bool o_disabled(const std::string& id) const;
    std::string o_nextId();
    void o_end(std::size_t index);
    void o_save();

    playerProfile::PlayerProfile& m_profile;
    SpecialOfferBonusMasterMediator& m_bonusMaster;
    Clock m_wallClock;
    Random m_random;
    double m_duration;
    std::vector<Offer> m_running;
    std::vector<double> m_lastSecond;
};

}  // namespace morvi::economy
