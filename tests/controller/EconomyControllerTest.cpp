// The economy as the application wires it: the pause and resume around the
// house interstitials, an offer's prices in force on the HUD and taken back,
// an offer ended for good by the shop, and the world lock reported to the
// cards, on the dialogs' test screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/EconomyController.h"
#include "economy/Offer.h"
#include "playerProfile/GoldLogic.h"
#include "DialogPictures.h"

namespace morvi::controller {
namespace {

using economy::Offer;
using playerProfile::GoldLogic;
using popUp::test::DialogScreen;

constexpr const char* WORLD = "classic/world_1";

struct Lock {
    std::string world;
    std::int32_t type;
    double left;
};

// One game's economy for the whole run, as the game keeps its dialogs.
struct Game {
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    platform::Ads ads{DialogScreen::rt(), *DialogScreen::get().renderer, DialogScreen::get().engine};
    int pauses = 0, resumes = 0;
    // No HUD on this screen: the in-game targets are the HUD's own tests'.
    ingame::InGameGUI* hud = nullptr;
    std::vector<Lock> locks;
    std::unique_ptr<EconomyController> economy;

    Game() {
        profile = std::make_unique<playerProfile::PlayerProfile>([] { return DialogScreen::rt().wallClock(); },
                                                                  [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // A first start: the start offer's try, a second later, begins none.
        profile->_setGlobalApplicationStarts(1);
        profile->_setGlobalTimeFirstRun(DialogScreen::rt().wallClock());
        economy = std::make_unique<EconomyController>(
            DialogScreen::rt(), ads, *profile, *DialogScreen::get().gui, *DialogScreen::get().hub,
            std::vector<std::string>{WORLD}, EconomyController::Pause{[this] { ++pauses; }, [this] { ++resumes; }},
            [this] { return hud; },
            [this](const std::string& w, std::int32_t type, double left) { locks.push_back({w, type, left}); });
    }
    static Game& get() {
        test::dialogScreen();
        static Game* g = (test::remakeFonts(), new Game());
        return *g;
    }
    void closeAdvert() {
        for (int i = 0; i < 1000 && !ads.closeButtonShown(); ++i) DialogScreen::step();
        ASSERT_TRUE(ads.closeButtonShown());
        const auto area = ads.closeButtonArea();
        DialogScreen::rt().pointerDown(area.x + area.width / 2, area.y + area.height / 2);
        DialogScreen::step();
        DialogScreen::rt().pointerUp(area.x + area.width / 2, area.y + area.height / 2);
        DialogScreen::step();
    }
};

TEST(EconomyController, AnInterstitialPausesOnceAndResumes700msAfterItCloses) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    g.pauses = g.resumes = 0;
    economy::AdvertisementMediator& adverts = g.economy->_getAdvertisement();
    adverts._setConectionStatus(true);
    g.economy->_setAdFree(false);
    ASSERT_TRUE(adverts._showInterstitial());
    EXPECT_FALSE(adverts._showInterstitial()) << "one advert at a time";
    EXPECT_EQ(g.pauses, 1);
    g.closeAdvert();
    EXPECT_EQ(g.resumes, 0);
    DialogScreen::step(30);
    EXPECT_EQ(g.resumes, 1);

    // An ad-free player sees none, and the pair still balances.
    g.economy->_setAdFree(true);
    adverts._showInterstitial();
    DialogScreen::step(30);
    EXPECT_EQ(g.pauses, 2);
    EXPECT_EQ(g.resumes, 2);
    EXPECT_FALSE(g.economy->_isPausedForAdvert());
    g.economy->_setAdFree(false);
}

TEST(EconomyController, AnOffersPricesAreInForceWhileItRunsAndRestoredAfter) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    GoldLogic::_init();
    const std::int32_t normal = GoldLogic::_getGoldById(GoldLogic::SKIN_POOP);
    const double now = DialogScreen::rt().wallClock();
    g.profile->_setOffersCurrentActivated({Offer(Offer::SKIN_POOP, now, 2000)._toValue()});
    g.economy->_startOffers();
    EXPECT_LT(GoldLogic::_getGoldById(GoldLogic::SKIN_POOP), normal);
    ASSERT_NE(g.economy->_getShop()._getItem("POOP"), nullptr);
    EXPECT_TRUE(g.economy->_getShop()._getItem("POOP")->_isOnOffer()) << "the shop shows the sale";

    for (int i = 0; i < 200 && !g.economy->_getOffers()._getRunning().empty(); ++i) {
        DialogScreen::step();
        g.economy->_update();
    }
    EXPECT_TRUE(g.economy->_getOffers()._getRunning().empty());
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_POOP), normal);
    EXPECT_FALSE(g.economy->_getShop()._getItem("POOP")->_isOnOffer());
    DialogScreen::step(50);
    EXPECT_TRUE(g.economy->_getOffers()._getRunning().empty()) << "the start offer's try began none";
}

TEST(EconomyController, ASkinBoughtAtAnOfferPriceEndsThatOfferForGood) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    GoldLogic::_init();
    g.profile->_setOffersCurrentActivated(
        {Offer(Offer::SKIN_POOP, DialogScreen::rt().wallClock(), 60000)._toValue()});
    g.economy->_startOffers();
    ASSERT_EQ(g.economy->_getOffers()._getRunning().size(), 1u);
    g.economy->_getShop().SIGNAL_OFFER_USED.dispatch(Offer::SKIN_POOP);
    EXPECT_TRUE(g.economy->_getOffers()._getRunning().empty());
    g.economy->_startOffers();
    EXPECT_TRUE(g.economy->_getOffers()._getRunning().empty()) << "not taken up again";
    DialogScreen::step(50);
    GoldLogic::_init();
}

TEST(EconomyController, AReachedWorldsLockIsFedToItsCard) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    g.locks.clear();
    g.profile->_setWorldStatus(WORLD, "READY_TO_BUY");
    g.economy->_update();
    ASSERT_FALSE(g.locks.empty());
    EXPECT_EQ(g.locks.back().world, WORLD);
    EXPECT_EQ(g.locks.back().type, economy::WorldTimeLock::LOCK_COUNTDOWN);
    EXPECT_NEAR(g.locks.back().left, economy::WorldTimeLock::LOCK_TIME, 1000);
    g.profile->_setWorldStatus(WORLD, "READY_TO_PLAY");
    g.economy->_update();
}

}  // namespace
}  // namespace morvi::controller
