/*
 * Exercises the static balance and price list of GoldLogic: paying, adding coins, and offers that
 * replace prices for a while. A purchase compares the price in force with the balance and, when it
 * is covered, subtracts it and signals the new balance. Applying or withdrawing an offer changes
 * the prices in force and signals an offer change. Balance, prices and listeners belong to the
 * class, not to an object, so the Coins fixture starts each test with _init and a balance of 0 and
 * takes its listeners off at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "playerProfile/GoldLogic.h"

using morvi::playerProfile::GoldLogic;

namespace {

// Records each signalled balance in order and counts the offer changes, so a test can check for
// silence as well as for values.
struct Coins : ::testing::Test {
    std::vector<std::int32_t> signalled;
    int offerChanges = 0;

    void SetUp() override {
        // Some tests end with an offer still applied, so _init has to run before the next one
        // reads a price.
        GoldLogic::_init();
        GoldLogic::_setDefaultCoins(0);
        GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.add([this](std::int32_t gold) { signalled.push_back(gold); });
        GoldLogic::SIGNAL_CHANGE_OFFER.add([this] { ++offerChanges; });
    }
    void TearDown() override {
        // The listeners capture this fixture, which googletest destroys after each test. Left in
        // the static signals, they would write into a dead object.
        GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.removeAll();
        GoldLogic::SIGNAL_CHANGE_OFFER.removeAll();
    }
    using Values = std::vector<std::int32_t>;
};

}  // namespace

TEST_F(Coins, BuyPaysOnlyWhatTheBalanceCoversAndAlwaysGivesThePrice) {
    GoldLogic::_setDefaultCoins(100);
    EXPECT_TRUE(signalled.empty());  // setting the start balance is silent
    // A refused purchase still returns its price: 150 against 100 takes no coins and signals
    // nothing. The return value therefore does not tell whether coins were taken.
    EXPECT_EQ(GoldLogic::_buy(150), 150);
    EXPECT_EQ(GoldLogic::_getGold(), 100);
    EXPECT_TRUE(signalled.empty());
    // A price equal to the balance is covered: 100 - 100 = 0.
    EXPECT_EQ(GoldLogic::_buy(100), 100);
    EXPECT_EQ(GoldLogic::_getGold(), 0);
    EXPECT_EQ(GoldLogic::_buy(0), 0);  // the unchanged balance is still signalled
    EXPECT_EQ(signalled, (Values{0, 0}));
}

TEST_F(Coins, AddingAndSettingSignalAsTheyShould) {
    GoldLogic::_setDefaultCoins(10);
    // Adding 0 is silent, unlike buying for 0 or setting the same balance again.
    GoldLogic::_addGold(0);
    EXPECT_TRUE(signalled.empty());
    // The balance may fall below zero: 10 - 30 = -20. Even a price of 0 is then refused, because
    // -20 is less than 0.
    GoldLogic::_addGold(-30);
    EXPECT_EQ(GoldLogic::_getGold(), -20);
    EXPECT_FALSE(GoldLogic::_canBuy(0));
    EXPECT_TRUE(GoldLogic::_canBuy(-20));
    GoldLogic::_setGoldAbsolute(-20);  // unchanged, signalled all the same
    // -20 + 25 = 5, which makes 5 the highest price covered.
    GoldLogic::_addGold(25);
    EXPECT_TRUE(GoldLogic::_canBuy(5));
    EXPECT_FALSE(GoldLogic::_canBuy(6));
    EXPECT_EQ(signalled, (Values{-20, -20, 5}));
}

TEST_F(Coins, TheBalanceStopsAtTheEndsOfItsRangeInsteadOfTurningRound) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Five below the top, so adding 100 would overflow 32 bits; the sum is held at the maximum.
    GoldLogic::_setDefaultCoins(kMax - 5);
    GoldLogic::_addGold(100);
    EXPECT_EQ(GoldLogic::_getGold(), kMax);
    EXPECT_TRUE(GoldLogic::_canBuy(kMin));  // the test itself does not overflow
    // A negative price counts as covered and would add 100 coins, so paying needs the same limit
    // as adding.
    GoldLogic::_buy(-100);
    EXPECT_EQ(GoldLogic::_getGold(), kMax);
    GoldLogic::_setDefaultCoins(kMin + 5);
    GoldLogic::_addGold(-100);
    EXPECT_EQ(GoldLogic::_getGold(), kMin);
    EXPECT_FALSE(GoldLogic::_canBuy(kMax));
}

TEST_F(Coins, NormalPrices) {
    const struct {
        std::string product;
        std::int32_t coins;
    } prices[] = {
        {GoldLogic::FREE, 0},
        {"classic/world_0", 0},
        {"classic/world_1", 0},
        {"classic/world_2", 400},
        {"classic/world_3", 600},
        {"classic/world_4", 800},
        {"classic/world_5", 1000},
        {GoldLogic::SKIN_CLASSIC, 0},
        {GoldLogic::SKIN_SHAPE, 0},
        {GoldLogic::SKIN_ALIEN, 1000},
        {GoldLogic::SKIN_POOP, 1400},
        {GoldLogic::SKIN_CANDY, 1800},
        {GoldLogic::SUPERWEAPON_TRANSFORM, 55},
        {GoldLogic::SUPERWEAPON_IMPLOSION, 55},
        {GoldLogic::LEVEL_SOLUTION, 30},
        {"classic/world_6", 0},  // not sold: free, in the default category
    };
    // With no offer applied, the price in force and the normal price must agree for each product.
    for (const auto& p : prices) {
        SCOPED_TRACE(p.product);
        EXPECT_EQ(GoldLogic::_getGoldById(p.product), p.coins);
        EXPECT_EQ(GoldLogic::_getGoldInfoByCategory(p.product), p.coins);
        EXPECT_EQ(GoldLogic::_getProductCategoryById(p.product), "_CATEGORY_GOLD_DEFAULT");
    }
    // The constants count from 1 and the ids from 0, so WORLD_6 is the world priced at 1000 above.
    EXPECT_EQ(GoldLogic::WORLD_1, "classic/world_0");
    EXPECT_EQ(GoldLogic::WORLD_6, "classic/world_5");
}

TEST_F(Coins, BuyingAProductPaysItsPriceInForce) {
    GoldLogic::_setDefaultCoins(450);
    EXPECT_TRUE(GoldLogic::_canBuyByProductId("classic/world_2"));
    EXPECT_FALSE(GoldLogic::_canBuyByProductId("classic/world_3"));
    EXPECT_EQ(GoldLogic::_buyByProductId("classic/world_3"), 600);
    EXPECT_EQ(GoldLogic::_getGold(), 450);
    // Lowers the solution from 30 to 20, and the purchase pays the lowered price: 450 - 20 = 430.
    GoldLogic::_overrideValuesByCategory("offer-solution");
    EXPECT_EQ(GoldLogic::_buyByProductId(GoldLogic::LEVEL_SOLUTION), 20);
    EXPECT_EQ(GoldLogic::_getGold(), 430);
    EXPECT_EQ(signalled, (Values{430}));
}

TEST_F(Coins, AnOfferPutsItsPricesInForceAndTakingItBackRestoresTheNormalOnes) {
    GoldLogic::_overrideValuesByCategory("offer-skin-all");
    EXPECT_EQ(offerChanges, 1);
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN), 400);
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_CANDY), 400);
    // While the offer holds, the category names the offer that set the price.
    EXPECT_EQ(GoldLogic::_getProductCategoryById(GoldLogic::SKIN_ALIEN), "offer-skin-all");
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SUPERWEAPON_TRANSFORM), 55);  // not in this offer
    // Without a category argument this reads the normal price, not the one in force.
    EXPECT_EQ(GoldLogic::_getGoldInfoByCategory(GoldLogic::SKIN_ALIEN), 1000);
    GoldLogic::_overrideValuesByCategoryToDefault("offer-skin-all");
    EXPECT_EQ(offerChanges, 2);
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN), 1000);
    EXPECT_EQ(GoldLogic::_getProductCategoryById(GoldLogic::SKIN_ALIEN), "_CATEGORY_GOLD_DEFAULT");
}

TEST_F(Coins, StackedOffersTheLastAppliedWinsAndEachComesBackToNormal) {
    // This offer lists the alien skin at 500; the wider one applied next brings it to 400.
    GoldLogic::_overrideValuesByCategory("offer-skin-alien");
    GoldLogic::_overrideValuesByCategory("offer-skin-all");
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN), 400);
    GoldLogic::_overrideValuesByCategoryToDefault("offer-skin-all");
    // Normal again, though the alien offer is still running.
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN), 1000);

    // The second offer sets transform to 30 and leaves implosion at the 20 of the first.
    GoldLogic::_overrideValuesByCategory("offer-superweapon-all");
    GoldLogic::_overrideValuesByCategory("offer-superweapon-transform");
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SUPERWEAPON_TRANSFORM), 30);
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SUPERWEAPON_IMPLOSION), 20);
    // An id without rows changes nothing but still tells the listeners.
    const int before = offerChanges;
    GoldLogic::_overrideValuesByCategory("offer-nothing");
    GoldLogic::_overrideValuesByCategoryToDefault("offer-nothing");
    EXPECT_EQ(offerChanges, before + 2);
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SUPERWEAPON_TRANSFORM), 30);
}

TEST_F(Coins, PricesByCategoryIgnoreWhatIsInForce) {
    GoldLogic::_overrideValuesByCategory("offer-skin-all");
    EXPECT_EQ(GoldLogic::_getGoldInfoByCategory(GoldLogic::SKIN_ALIEN), 1000);
    // Naming a category reads that offer's own row, although the offer was not applied and 400 is
    // in force.
    EXPECT_EQ(GoldLogic::_getGoldInfoByCategory(GoldLogic::SKIN_ALIEN, "offer-skin-alien"), 500);
    // A product without a row in the named offer gives 0, not its normal 1400, so 0 can mean free
    // or not listed.
    EXPECT_EQ(GoldLogic::_getGoldInfoByCategory(GoldLogic::SKIN_POOP, "offer-skin-alien"), 0);
    EXPECT_EQ(GoldLogic::_getGoldInfoByCategory("NO_SUCH_PRODUCT"), 0);
}
