/*
 * Drives the offer dialog through three offer ids in turn, on one dialog that stays open between
 * them. Each known offer rebuilds the product rows with the normal and the reduced price, and the
 * title follows the language. The back key comes last, through the back-key list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogScreen.h"
#include "playerProfile/GoldLogic.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpOffer.h"

namespace morvi::popUp {
namespace {

using localisation::Localization;
using test::DialogScreen;

TEST(OfferDialog, ShowsTheNormalPriceBesideTheOffersForEachProduct) {
    auto& s = DialogScreen::get();
    playerProfile::GoldLogic::_init();
    static auto* d = new PopUpOffer(*s.gui, *s.hub);
    // The time is in milliseconds: 90 * 60 * 1000 is 5,400,000, shown as "1h 30m".
    d->_showOffer("offer-superweapon-all", 90 * 60 * 1000);
    ASSERT_TRUE(d->_getActivated());
    std::vector<std::string> rows;
    for (const auto& r : d->_getRows())
        rows.push_back(r.product + " " + r.oldPrice->_getText().value_or("") + " " + r.price->_getText().value_or(""));
    EXPECT_EQ(rows, (std::vector<std::string>{"SUPERWEAPON_TRANSFORM 55 20", "SUPERWEAPON_IMPLOSION 55 20"}));
    EXPECT_EQ(d->_getTimeLeft()->_getText().value_or(""), "Offer ends 1h 30m");
    EXPECT_EQ(d->_getTitle()->_getText().value_or(""), "ALL SUPERWEAPONS ON SALE!");

    // An unknown id leaves the two rows of the previous offer standing.
    d->_showOffer("offer-unknown", 1000);
    EXPECT_EQ(d->_getRows().size(), 2u) << "no offer, no change";
    d->_showOffer("offer-solution", 7000);
    ASSERT_EQ(d->_getRows().size(), 1u);
    EXPECT_EQ(d->_getRows()[0].price->_getText().value_or(""), "20");
    EXPECT_EQ(d->_getRows()[0].oldPrice->_getText().value_or(""), "30");
    DialogScreen::language(Localization::_LNG_SLOVAK);
    EXPECT_EQ(d->_getTitle()->_getText().value_or(""), Localization::_getLocalization("#POPUP_OFFER_SOLUTION_TITLE"));
    DialogScreen::language(Localization::_LNG_ENGLISH);

    PopUpBackKeyList list;
    int closed = 0;
    test::Listen<> onClose(d->SIGNAL_CLOSE, [&] { ++closed; });
    list._register(*d, [&] { d->_backClick(); });
    // One press of the back key has to send SIGNAL_CLOSE exactly once.
    EXPECT_TRUE(list._backClick());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace morvi::popUp
