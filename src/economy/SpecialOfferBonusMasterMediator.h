#pragma once
// Puts a running offer's coin prices in force and takes them back, and only
// then tells the offer's targets (the super-weapon panel, the solution button,
// the shop's skin items), which the controller connects to these signals:
// activated first, then updates with the milliseconds left, then deactivated.

#include "economy/Offer.h"
#include "platform/signals/Signal.h"

namespace morvi::economy {

class SpecialOfferBonusMasterMediator {
public:
    void _offerActivated(const Offer& offer);
    void _offerUpdate(const Offer& offer, double msLeft);
    void _offerDeactivated(const Offer& offer);

    platform::Signal<const Offer&> SIGNAL_OFFER_ACTIVATED;
    platform::Signal<const Offer&, double> SIGNAL_OFFER_UPDATE;
    platform::Signal<const Offer&> SIGNAL_OFFER_DEACTIVATED;
};

}  // namespace morvi::economy
