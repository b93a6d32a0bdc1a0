/*
 * Overrides the coin prices filed under the offer's id before announcing its start, and restores
 * the defaults before announcing its end, so a listener that reads prices on either signal finds
 * those then in force.
 */
#include "economy/SpecialOfferBonusMasterMediator.h"

#include "playerProfile/GoldLogic.h"

namespace morvi::economy {

void SpecialOfferBonusMasterMediator::_offerActivated(const Offer& offer) {
    playerProfile::GoldLogic::_overrideValuesByCategory(offer._id);
    SIGNAL_OFFER_ACTIVATED.dispatch(offer);
}

void SpecialOfferBonusMasterMediator::_offerUpdate(const Offer& offer, double msLeft) {
    SIGNAL_OFFER_UPDATE.dispatch(offer, msLeft);
}

void SpecialOfferBonusMasterMediator::_offerDeactivated(const Offer& offer) {
    playerProfile::GoldLogic::_overrideValuesByCategoryToDefault(offer._id);
    SIGNAL_OFFER_DEACTIVATED.dispatch(offer);
}

}  // namespace morvi::economy
