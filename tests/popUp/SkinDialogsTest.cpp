// The skin shop's buy and use rules on the coin account and the profile, and
// the first-run skin choice, played through real taps on the strip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogScreen.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpBackKeyList.h"
#include "popUp/PopUpSelectSkin.h"
#include "popUp/PopUpShop.h"

namespace morvi::popUp {
namespace {

using localisation::Localization;
using playerProfile::GoldLogic;
using test::DialogScreen;

// A first-run profile's skins: CLASSIC and SHAPES owned, CLASSIC in use.
struct Shop {
    // The shop is given a reference to this profile, so the profile has to exist first and go
    // last.
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    std::unique_ptr<PopUpShop> shop;
    std::vector<std::string> log;
    Shop() {
        auto& s = DialogScreen::get();
        profile = std::make_unique<playerProfile::PlayerProfile>(*s.runtime);
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Each status is written out, so the tests do not depend on what a new profile holds.
        // TECHNIC marks a skin not yet bought.
        for (const char* skin : {"CLASSIC", "SHAPES"}) profile->_setSkinStatus(skin, "STATUS_READY_TO_USE");
        for (const char* skin : {"ALIEN", "POOP", "CANDY"}) profile->_setSkinStatus(skin, "TECHNIC");
        profile->_setSkinActivated("CLASSIC");
        GoldLogic::_init();
        shop = std::make_unique<PopUpShop>(*s.gui, *s.hub, *s.runtime, *profile);
        // The four signals share one log, so the tests can check their order and, by an empty or
        // short log, that nothing else was sent.
        shop->SIGNAL_SKIN_BOUGHT.add(
            [this](const std::string& skin, const std::string& category) { log.push_back("bought " + skin + " " + category); });
        shop->SIGNAL_OFFER_USED.add([this](const std::string& offer) { log.push_back("offer " + offer); });
        shop->SIGNAL_SKIN_ACTIVATED.add([this](const std::string& skin) { log.push_back("use " + skin); });
        shop->SIGNAL_NOT_ENOUGH_GOLD.add([this](const std::string& skin) { log.push_back("poor " + skin); });
    }
    ~Shop() {
        // The shop goes first, while the profile it refers to still exists. The coin account is
        // then initialised again so that a test's gold or offer prices do not reach the next one.
        shop.reset();
        GoldLogic::_init();
    }
    // The status held by the strip's item, kept apart from the one in the profile. The tests
    // compare both, since a purchase has to change the two together.
    std::string status(const std::string& skin) const { return shop->_getItem(skin)->_getStatus(); }
};

TEST(SkinShop, TooFewCoinsBuyNothingAndChargeNothing) {
    ASSERT_TRUE(DialogScreen::loaded());
    Shop s;
    // One coin short of the price of 1000, the closest amount that must still be refused.
    GoldLogic::_setGoldAbsolute(999);
    s.shop->_clickOnSkin("ALIEN");
    EXPECT_EQ(GoldLogic::_getGold(), 999);
    EXPECT_EQ(s.profile->_getSkinStatus("ALIEN"), "TECHNIC");
    EXPECT_EQ(s.log, (std::vector<std::string>{"poor ALIEN"}));
}

TEST(SkinShop, BuyingAsksFirstThenPaysThePriceAndAnotherTapPutsTheSkinInUse) {
    Shop s;
    GoldLogic::_setGoldAbsolute(1500);
    s.shop->_activate(true);
    // With enough coins the click only opens the question. Nothing is charged until yes is tapped.
    s.shop->_clickOnSkin("ALIEN");
    PopUpVerifyBuySkin& ask = s.shop->_getVerify();
    ASSERT_TRUE(ask._getActivated());
    EXPECT_EQ(ask._getPrice()->_getText().value_or(""), "1000");
    // The question needs its opening animation to finish before a tap meets its buttons, and so it
    // does again when it is opened a second time.
    DialogScreen::step(40);
    DialogScreen::tapAt(*ask._getNo().m_buttonArea->_getGraphics(), 20, 20);
    EXPECT_FALSE(ask._getActivated());
    EXPECT_EQ(GoldLogic::_getGold(), 1500) << "no: nothing bought";
    s.shop->_clickOnSkin("ALIEN");
    DialogScreen::step(40);
    DialogScreen::tapAt(*ask._getYes().m_buttonArea->_getGraphics(), 20, 20);
    // The price of 1000 is taken from 1500 once.
    EXPECT_EQ(GoldLogic::_getGold(), 500);
    EXPECT_EQ(s.profile->_getSkinStatus("ALIEN"), "STATUS_READY_TO_USE");
    EXPECT_EQ(s.status("ALIEN"), ShopSkinItem::STATUS_READY_TO_USE);
    EXPECT_EQ(s.profile->_getSkinActivated(), "CLASSIC") << "bought, not yet in use";
    // For an owned skin the same click puts it in use without a question. The skin used before
    // falls back to ready to use, so one of the two is in use at a time.
    s.shop->_clickOnSkin("ALIEN");
    EXPECT_EQ(s.profile->_getSkinActivated(), "ALIEN");
    EXPECT_EQ(s.status("ALIEN"), ShopSkinItem::ACTIVATED_SKIN);
    EXPECT_EQ(s.status("CLASSIC"), ShopSkinItem::STATUS_READY_TO_USE);
    // Three calls that must change nothing: a click on the skin in use, a direct purchase of an
    // owned skin, and a click on an id that is no skin for sale. The log below has no entry for
    // them either.
    s.shop->_clickOnSkin("ALIEN");
    s.shop->_buySkin("ALIEN");
    s.shop->_clickOnSkin("NONE");
    EXPECT_FALSE(ask._getActivated());
    EXPECT_EQ(GoldLogic::_getGold(), 500) << "a bought skin is never paid again";
    s.shop->_activate(false);
    EXPECT_EQ(s.log, (std::vector<std::string>{"bought ALIEN _CATEGORY_GOLD_DEFAULT", "use ALIEN"}));
}

TEST(SkinShop, AnOfferPriceIsShownBesideTheNormalOneChargedAndReported) {
    Shop s;
    // The offer is set after the shop was built, so the item has to take up the new price on a
    // shop that already exists.
    GoldLogic::_overrideValuesByCategory("offer-skin-poop");
    ShopSkinItem& poop = *s.shop->_getItem("POOP");
    EXPECT_TRUE(poop._isOnOffer());
    EXPECT_EQ(poop._getPriceText()->_getText().value_or(""), "700");
    EXPECT_EQ(poop._getOldPriceText()->_getText().value_or(""), "1400");
    EXPECT_TRUE(poop._getOldPriceText()->visible());
    // Worked out from the two prices: 700 is half of 1400.
    EXPECT_EQ(poop._getSaleText()->_getText().value_or(""), "Sale -50%");
    EXPECT_FALSE(s.shop->_getItem("CANDY")->_isOnOffer());
    GoldLogic::_setGoldAbsolute(800);
    // Buys directly, without the question. The offer price is charged, 800 - 700 leaving 100, and
    // the purchase is logged with the offer's id as its category, followed by the signal that the
    // offer was used.
    s.shop->_buySkin("POOP");
    EXPECT_EQ(GoldLogic::_getGold(), 100);
    EXPECT_EQ(s.log, (std::vector<std::string>{"bought POOP offer-skin-poop", "offer offer-skin-poop"}));
    EXPECT_FALSE(poop._getOldPriceText()->visible()) << "a bought skin shows no price";
    // Once the override is withdrawn, the item is no longer on offer, though the offer was used to
    // buy it.
    GoldLogic::_overrideValuesByCategoryToDefault("offer-skin-poop");
    EXPECT_FALSE(poop._isOnOffer());
}

TEST(SkinShop, TapsOnTheStripBuyVisibleItemsAndScrollTheOthersIn) {
    Shop s;
    GoldLogic::_setGoldAbsolute(5000);
    s.shop->_activate(true);
    DialogScreen::step(40);
    ShopSkinItem& candy = *s.shop->_getItem("CANDY");
    // Selected stands for being inside the strip's window here, not for being in use.
    EXPECT_FALSE(candy._getSelected()) << "the fifth skin starts outside the window";
    // The item peeking at the right edge: a tap scrolls it in, buys nothing.
    DialogScreen::tapAt(*s.shop->_getItem("POOP")->_getBackground(), 20, 100);
    DialogScreen::step(40);
    EXPECT_TRUE(s.log.empty());
    EXPECT_TRUE(s.shop->_getItem("POOP")->_getSelected());
    // The same item tapped again, now inside the window, opens the question. What a tap does
    // depends on where the strip stands.
    DialogScreen::tapAt(*s.shop->_getItem("POOP")->_getBackground(), 90, 100);
    EXPECT_TRUE(s.shop->_getVerify()._getActivated());
    EXPECT_EQ(s.shop->_getVerify()._getSkinId(), "POOP");

    PopUpBackKeyList list;
    int closed = 0;
    test::Listen<> onClose(s.shop->SIGNAL_CLOSE, [&] { ++closed; });
    list._register(*s.shop, [&] { s.shop->_backClick(); });
    // The first press closes the question alone, and the second reaches the shop and sends
    // SIGNAL_CLOSE. Both are handled by the shop's one registered action.
    EXPECT_TRUE(list._backClick());
    EXPECT_FALSE(s.shop->_getVerify()._getActivated()) << "the question goes first";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(list._backClick());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(s.log.empty()) << "nothing bought";
    EXPECT_FALSE(s.shop->_getStrip()._isActivated());
}

TEST(SkinShop, StatesFollowTheLanguage) {
    Shop s;
    ShopSkinItem& shapes = *s.shop->_getItem("SHAPES");
    EXPECT_EQ(shapes._getStatusText()->_getText().value_or(""), "USE");
    DialogScreen::language(Localization::_LNG_SLOVAK);
    // The expected text comes from the localisation table, so a changed translation does not break
    // the test.
    EXPECT_EQ(shapes._getStatusText()->_getText().value_or(""), Localization::_getLocalization("#SHOP_APPLY"));
    DialogScreen::language(Localization::_LNG_ENGLISH);
    EXPECT_EQ(shapes._getStatusText()->_getText().value_or(""), "USE");
}

TEST(SkinChoice, ApplyGivesTheMarkedSkinFreeAndReportsItOnceTheDialogHasGone) {
    auto& sc = DialogScreen::get();
    playerProfile::PlayerProfile profile(*sc.runtime);
    profile._initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // No skin is in use yet, which is the state of a first run. CANDY is set as not owned, so the
    // later change of its status can be seen.
    profile._setSkinActivated("NONE");
    profile._setSkinStatus("CANDY", "TECHNIC");
    // With no coins at all the choice could not be paid for, so its success shows that nothing is
    // charged.
    GoldLogic::_setGoldAbsolute(0);
    PopUpSelectSkin d(*sc.gui, *sc.hub, profile);
    std::vector<std::string> given;
    d.SIGNAL_SKIN_SELECTED.add([&](const std::string& skin) { given.push_back(skin); });
    d._activate(true);
    DialogScreen::step(40);
    EXPECT_EQ(d._getSelected(), "CLASSIC");
    // Pictures are counted from zero, so index 4 is the fifth one, CANDY. Tapping it moves the
    // mark from CLASSIC, where it starts, without changing the profile yet.
    DialogScreen::tapAt(d._getPicture(4), 0, 0);
    EXPECT_EQ(d._getSelected(), "CANDY");
    DialogScreen::tapAt(*d._getApply().m_buttonArea->_getGraphics(), 20, 20);
    // The profile is updated at once, while the signal waits until the dialog has left the screen.
    EXPECT_TRUE(d._isLeaving());
    EXPECT_EQ(profile._getSkinActivated(), "CANDY");
    EXPECT_EQ(profile._getSkinStatus("CANDY"), "STATUS_READY_TO_USE");
    EXPECT_EQ(GoldLogic::_getGold(), 0) << "free";
    // While the dialog is leaving, a new choice and a second apply are ignored. Otherwise POOP
    // would be reported, or CANDY twice.
    d._selectSkin("POOP");
    d._apply();
    EXPECT_TRUE(given.empty()) << "reported once it has flown off";
    DialogScreen::step(80);
    EXPECT_FALSE(d._getActivated());
    EXPECT_EQ(given, (std::vector<std::string>{"CANDY"}));

    PopUpBackKeyList list;
    list._register(d, [&] { d._backClick(); });
    // The same dialog can be opened again after it has left. Its leaving state has to be cleared
    // for this, or the back key would apply nothing.
    d._activate(true);
    EXPECT_TRUE(list._backClick()) << "the back key applies the marked skin";
    DialogScreen::step(80);
    EXPECT_EQ(given.size(), 2u);
}

}  // namespace
}  // namespace morvi::popUp
