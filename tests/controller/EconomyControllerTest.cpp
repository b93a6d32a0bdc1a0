// The economy as the application wires it: the pause and resume around the
// house interstitials, an offer's prices in force on the HUD and taken back,
// an offer ended for good by the shop, and the world lock reported to the
// cards, and the video bubble on the grid, on the dialogs' test screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/EconomyController.h"
#include "economy/Offer.h"
#include "engine/core/GameEngine.h"
#include "engine/core/structures/DataStructures.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishRockVO.h"
#include "foundation/Constants.h"
#include "foundation/RandomInTime.h"
#include "foundation/Randomizer.h"
#include "gstage/ILayerNode.h"
#include "mainMenu/CurrentPath.h"
#include "playerProfile/GoldLogic.h"
#include "DialogPictures.h"
#include "support/HouseAdverts.h"

namespace morvi::controller {
namespace {

using economy::Offer;
using playerProfile::GoldLogic;
using popUp::test::DialogScreen;

// The one world named to the economy, both in the shared game and in the short-lived one of the
// last test, so the lock reports checked below must carry this name.
constexpr const char* WORLD = "classic/world_1";

// One report from the economy's lock callback, kept just as it came, so a test can read the latest
// one with back().
struct Lock {
    std::string world;
    std::int32_t type;
    double left;
};

// One game's economy for the whole run, as the game keeps its dialogs.
struct Game {
    // The economy is built from the profile, the adverts and the notice, so it is declared after
    // them: members are destroyed in reverse order, and it goes first.
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    platform::Ads ads{DialogScreen::rt(), *DialogScreen::get().renderer, DialogScreen::get().engine};
    // These count over the whole run, because the tests share one Game; a test that compares them
    // has to set them to zero first.
    int pauses = 0, resumes = 0;
    // No HUD on this screen: the in-game targets are the HUD's own tests'.
    ingame::InGameGUI* hud = nullptr;
    std::vector<Lock> locks;
    popUp::PopUpNotice notice{*DialogScreen::get().gui, *DialogScreen::get().hub};
    std::unique_ptr<EconomyController> economy;

    // The first-start values must be in the profile before the economy is made from it. The
    // economy's callbacks capture this, so a Game must not be moved or copied; keptWorld makes it
    // on the heap and leaves it there.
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
            [this](const std::string& w, std::int32_t type, double left) { locks.push_back({w, type, left}); },
            &notice);
    }
    // The screen's pictures and layout are put back on every call, while the Game is made on the
    // first call alone. A test that kept its own pointer instead of calling this could meet a
    // screen another fixture had emptied.
    static Game& get() {
        test::dialogScreen();
        static Game* g = test::keptWorld<Game>();
        return *g;
    }
    // Frames with their drawing: the collect effect steps as it is drawn.
    static void drawn(int frames) {
        for (int i = 0; i < frames; ++i) {
            DialogScreen::step();
            DialogScreen::get().renderer->render();
        }
    }
    void closeAdvert() { testsupport::closeAdvert(ads, DialogScreen::rt()); }
};

// The advert pauses the game at once, but closing it does not resume it: the count is still 0
// right after the close and 1 only after 30 more steps.
TEST(EconomyController, AnInterstitialPausesOnceAndResumes700msAfterItCloses) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    g.pauses = g.resumes = 0;
    economy::AdvertisementMediator& adverts = g.economy->_getAdvertisement();
    // Both switches are set here because the shared economy keeps whatever an earlier test left in
    // them, and either one would change what the next call does.
    adverts._setConectionStatus(true);
    g.economy->_setAdFree(false);
    ASSERT_TRUE(adverts._showInterstitial());
    // The refused call must not pause either, or the count would be 2 and a single close could not
    // balance it.
    EXPECT_FALSE(adverts._showInterstitial()) << "one advert at a time";
    EXPECT_EQ(g.pauses, 1);
    g.closeAdvert();
    EXPECT_EQ(g.resumes, 0);
    DialogScreen::step(30);
    EXPECT_EQ(g.resumes, 1);

    // An ad-free player sees none, and the pair still balances.
    g.economy->_setAdFree(true);
    // With no advert to close, the pause still goes from 1 to 2 and the matching resume comes
    // after the steps alone. A pause without its resume would leave the game standing still.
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
    // Read before the offer starts, so that it is the price the end of the offer has to bring
    // back.
    const std::int32_t normal = GoldLogic::_getGoldById(GoldLogic::SKIN_POOP);
    const double now = DialogScreen::rt().wallClock();
    // The offer goes into the profile in its stored form and _startOffers takes it up from there,
    // the way a running offer is found again after a start.
    g.profile->_setOffersCurrentActivated({Offer(Offer::SKIN_POOP, now, 2000)._toValue()});
    g.economy->_startOffers();
    EXPECT_LT(GoldLogic::_getGoldById(GoldLogic::SKIN_POOP), normal);
    ASSERT_NE(g.economy->_getShop()._getItem("POOP"), nullptr);
    EXPECT_TRUE(g.economy->_getShop()._getItem("POOP")->_isOnOffer()) << "the shop shows the sale";

    // Stepping lets time pass and _update lets the economy see that the offer has run out. The
    // limit of 200 turns an offer that does not end into a failed check instead of an endless
    // loop.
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
    // An offer no other test runs: ended for good, it stays ended in the
    // profile the tests share.
    g.profile->_setOffersCurrentActivated(
        {Offer(Offer::SKIN_CANDY, DialogScreen::rt().wallClock(), 60000)._toValue()});
    g.economy->_startOffers();
    ASSERT_EQ(g.economy->_getOffers()._getRunning().size(), 1u);
    // The shop's signal is sent directly, so the test needs neither the coins nor the tap of a
    // real purchase.
    g.economy->_getShop().SIGNAL_OFFER_USED.dispatch(Offer::SKIN_CANDY);
    EXPECT_TRUE(g.economy->_getOffers()._getRunning().empty());
    // The offer's own time, 60000, is far from over, so only a lasting mark that it was used can
    // keep the second start from running it again.
    g.economy->_startOffers();
    EXPECT_TRUE(g.economy->_getOffers()._getRunning().empty()) << "not taken up again";
    DialogScreen::step(50);
    GoldLogic::_init();
}

TEST(EconomyController, TheShopStandsOnTheNavigationPathAndSaysWhenTheCoinsFallShort) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    GoldLogic::_init();
    // The coins lie well below the skin's price, so the tap has to end in the notice and not in a
    // purchase.
    GoldLogic::_setDefaultCoins(100);
    mainMenu::CurrentPath& path = mainMenu::CurrentPath::_instance();
    // The path is one instance shared by the program. Starting from its root makes the whole text
    // comparable: opening the shop adds the button and the shop, and the back click takes both off
    // again.
    path._setRoot(true);
    g.economy->_openShop();
    EXPECT_EQ(path._getPath(), "menu,(btnSkin),shopSkin");
    // A skin of 1000 coins with 100.
    g.economy->_getShop()._clickOnSkin("ALIEN");
    ASSERT_TRUE(g.notice._getActivated());
    // The notice names the full price and not the missing part: at 1000 coins with 100 in hand it
    // says 1000, not 900.
    EXPECT_EQ(g.notice._getTitle()->_getText().value_or(""),
              "Not enough coins: " + std::to_string(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN)) + " needed");
    g.economy->_getShop()._backClick();
    EXPECT_FALSE(g.economy->_getShop()._getActivated());
    EXPECT_EQ(path._getPath(), "menu");
    // The notice's whole life is its shown time with a fade on either side of it, hence the two
    // fades.
    DialogScreen::step(popUp::PopUpNotice::SHOWN_FRAMES + 2 * popUp::PopUpNotice::FADE_FRAMES);
    EXPECT_FALSE(g.notice._getActivated());
}

TEST(EconomyController, AReachedWorldsLockIsFedToItsCard) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    // Updates in earlier tests may have reported locks to the same list, so it is emptied to make
    // the last entry this test's own.
    g.locks.clear();
    g.profile->_setWorldStatus(WORLD, "READY_TO_BUY");
    g.economy->_update();
    ASSERT_FALSE(g.locks.empty());
    EXPECT_EQ(g.locks.back().world, WORLD);
    EXPECT_EQ(g.locks.back().type, economy::WorldTimeLock::LOCK_COUNTDOWN);
    // The countdown has only just begun, so nearly the whole lock time is left; the margin covers
    // the clock moving on between the start and the report.
    EXPECT_NEAR(g.locks.back().left, economy::WorldTimeLock::LOCK_TIME, 1000);
    // The profile is shared, so the world is taken out of its countdown state again and one more
    // update lets the economy see that.
    g.profile->_setWorldStatus(WORLD, "READY_TO_PLAY");
    g.economy->_update();
}

// The in-game stage as far as the bubble uses it: what stands on it.
struct StageNodes : gstage::IGstageII {
    // Plain pointers that own nothing: the nodes belong to whoever adds them. Adding and removing
    // are the only calls this stage records; the other overrides are empty or return fixed values.
    std::vector<gstage::ILayerNode*> nodes;
    platform::Signal<const gstage::UserData&> clicks;
    std::int32_t _widthGstage() const override { return 800; }
    std::int32_t _heightGstage() const override { return 480; }
    void _widthGstage(std::int32_t) override {}
    void _heightGstage(std::int32_t) override {}
    std::int32_t mouseX() const override { return 0; }
    std::int32_t mouseY() const override { return 0; }
    void x(std::int32_t) override {}
    std::int32_t x() const override { return 0; }
    std::int32_t y() const override { return 0; }
    void y(std::int32_t) override {}
    void _setPosition(std::int32_t, std::int32_t) override {}
    platform::Signal<const gstage::UserData&>& _signalClickOnStage() override { return clicks; }
    void _addAmimation(gstage::Animation*) override {}
    void _removeAmimation(gstage::Animation*) override {}
    void _addGraphics(gstage::ILayerNode& node) override { nodes.push_back(&node); }
    // Removing a node that is not there does nothing, and a node added twice goes in one call, so
    // a double add shows in the size before the removal.
    void _removeGraphics(gstage::ILayerNode& node) override { std::erase(nodes, &node); }
    void _zoom(double) override {}
    void _update() override {}
    void _dispose() override {}
};

TEST(EconomyController, TheVideoBubbleStandsOnAnEmptyCellOnlyWhereItIsOffered) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    StageNodes stage;
    // With a single free cell there is no choice to make, so the bubble's place is known: column
    // 2, row 3.
    const EconomyController::Cells empty{{2, 3}};
    const struct {
        const char* level;
        EconomyController::Cells cells;
        bool shown;
    } cases[] = {
        {"classic/world_1/level_3", empty, true},       {"classic/world_1/level_2", empty, false},
        {"classic/world_0/level_9", empty, false},      {"classic/world_2/level_0", empty, false},
        {"classic/world_2/level_1", empty, true},       {"classic/world_1/level_27", empty, false},
        {"classic/world_2/level_44", empty, false},     {"classic/world_1/level_5", {}, false},
    };
    // All rows use the same stage, so a row that shows nothing also proves that the bubble of the
    // row before was taken off. The last row fails for want of a cell alone: the tap test below
    // gets a bubble on the same level with one cell free.
    for (const auto& c : cases) {
        g.economy->_placeVideoBubble(c.level, stage, c.cells);
        EXPECT_EQ(g.economy->_isVideoBubbleShown(), c.shown) << c.level;
        ASSERT_EQ(stage.nodes.size(), c.shown ? 1u : 0u) << c.level << ": the last level's bubble is gone";
        if (!c.shown) continue;
        graphics::BubbleRewardButton* bubble = g.economy->_getVideoBubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(stage.nodes[0], bubble);
        EXPECT_EQ(bubble->_getValue(), 60);
        EXPECT_DOUBLE_EQ(bubble->x(), foundation::Constants::_getPixelX(2)) << c.level;
        EXPECT_DOUBLE_EQ(bubble->y(), foundation::Constants::_getPixelY(3)) << c.level;
    }
    // A level being prepared (or the main menu) takes it off the grid.
    g.economy->_placeVideoBubble("classic/world_1/level_4", stage, empty);
    // The call is not given the stage, yet the node leaves it: the economy remembers where it put
    // the bubble. A stage must therefore live until its bubble is cleared or tapped.
    g.economy->_clearVideoBubble();
    EXPECT_FALSE(g.economy->_isVideoBubbleShown());
    EXPECT_TRUE(stage.nodes.empty());
}

TEST(EconomyController, TheVideoBubblesCellsAreThoseNoPieceHolds) {
    engine::GameEngine game([] { return 0.5; });
    EXPECT_TRUE(EconomyController::_emptyCells(game).empty()) << "no level running";
    auto state = std::make_unique<engine::DataStructures>();
    state->_init(3, 2);
    state->_push(std::make_shared<engine::FishCrossVO>(1, 0, 1));
    state->_push(std::make_shared<engine::FishRockVO>(1, 0));
    game._setDataStructure(std::move(state));
    // Of the 3 x 2 = 6 cells the two pieces hold (1, 0) and (0, 1). The other four come row by
    // row, left to right, and the comparison depends on that order.
    EXPECT_EQ(EconomyController::_emptyCells(game), (EconomyController::Cells{{0, 0}, {2, 0}, {1, 1}, {2, 1}}));
}

TEST(EconomyController, ATappedVideoBubblePaysItsCoinsOnceThenOffersTheVideo) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    StageNodes stage;
    int offers = 0;
    g.economy->_setVideoOffer([&offers] { ++offers; });
    GoldLogic::_init();
    const std::int32_t before = GoldLogic::_getGold();
    g.economy->_placeVideoBubble("classic/world_1/level_5", stage, {{1, 1}});
    graphics::BubbleRewardButton* bubble = g.economy->_getVideoBubble();
    ASSERT_NE(bubble, nullptr);
    g.economy->_getAdvertisement()._setConectionStatus(false);
    bubble->SIGNAL_CLICK.dispatch({});
    // Frames are drawn before the coins are compared, so that a payment arriving late with the
    // collect effect would be noticed too.
    Game::drawn(60);
    EXPECT_EQ(GoldLogic::_getGold(), before) << "offline: asked to go online, nothing paid";
    EXPECT_EQ(stage.nodes.size(), 1u) << "offline: the bubble stays";
    g.economy->_getAdvertisement()._setConectionStatus(true);
    bubble->SIGNAL_CLICK.dispatch({});
    // The second tap comes before any frame has passed. It must add nothing: the total below is 60
    // more, not 120.
    bubble->SIGNAL_CLICK.dispatch({});
    EXPECT_TRUE(stage.nodes.empty()) << "off the grid at the tap";
    // The node is gone at the tap, but the coins and the offer follow while the effect is drawn.
    // The loop stops at the first offer, and the 30 frames after it would reveal a second one.
    for (int i = 0; i < 600 && offers == 0; ++i) Game::drawn(1);
    Game::drawn(30);
    EXPECT_EQ(GoldLogic::_getGold(), before + 60);
    EXPECT_EQ(offers, 1);
    // The next level's bubble is the same one and pays again, once.
    g.economy->_placeVideoBubble("classic/world_1/level_6", stage, {{0, 0}});
    ASSERT_EQ(stage.nodes.size(), 1u);
    // The pointer taken for the level before is used again, which holds only because the economy
    // keeps one bubble and puts it back. Two paid taps make 2 x 60 = 120.
    bubble->SIGNAL_CLICK.dispatch({});
    for (int i = 0; i < 600 && offers == 1; ++i) Game::drawn(1);
    EXPECT_EQ(GoldLogic::_getGold(), before + 120);
    EXPECT_EQ(offers, 2);
    // The callback refers to the local counter, and the economy outlives this test; left in place,
    // it would write to a variable that no longer exists.
    g.economy->_setVideoOffer(nullptr);
    GoldLogic::_init();
}

// The game's dialogs outlive the economy: once it is gone their requests for
// an interstitial reach nothing.
TEST(EconomyController, DialogsThatOutliveItNoLongerCallIt) {
    ASSERT_TRUE(DialogScreen::loaded());
    Game& g = Game::get();
    DialogScreen& screen = DialogScreen::get();
    // Both dialogs are declared outside the inner block, so they are still there when the economy
    // is destroyed at its end.
    popUp::PopUpInGameMenu pause(*screen.gui, *screen.hub, DialogScreen::rt());
    popUp::PopUpCloseApplication quit(*screen.gui, *screen.hub);
    {
        EconomyController economy(DialogScreen::rt(), g.ads, *g.profile, *screen.gui, *screen.hub,
                                  std::vector<std::string>{WORLD}, {}, {}, {});
        // Adds one listener to each dialog's signal. The economy has to take both off when it is
        // destroyed, or the dispatches below would call into a dead object.
        economy._gateInterstitials(pause, quit);
        EXPECT_EQ(pause.SIGNAL_SHOW_INTERSTITIAL.numListeners(), 1u);
        EXPECT_EQ(quit.SIGNAL_SHOW_INTERSTITIAL.numListeners(), 1u);
    }
    EXPECT_EQ(pause.SIGNAL_SHOW_INTERSTITIAL.numListeners(), 0u);
    EXPECT_EQ(quit.SIGNAL_SHOW_INTERSTITIAL.numListeners(), 0u);
    pause.SIGNAL_SHOW_INTERSTITIAL.dispatch();
    quit.SIGNAL_SHOW_INTERSTITIAL.dispatch();
    // Their gates ask it no more: opened now, they offer no interstitial.
    int offered = 0;
    // Connected only after the listener counts were checked, since it would itself raise the quit
    // dialog's count to 1.
    const platform::Connection offer = quit.SIGNAL_SHOW_INTERSTITIAL.connect([&] { ++offered; });
    foundation::Randomizer::_sanceInTimeRemove(foundation::RandomInTime::SHOW_ADS._id);
    quit._activate(true);
    quit._activate(false);
    EXPECT_EQ(offered, 0);
}

}  // namespace
}  // namespace morvi::controller
