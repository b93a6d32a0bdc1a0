// The time-limited offers on an injected wall clock and draws: when one
// starts, its prices in force while it runs and for each target, its end,
// its survival across a restart and its switch-off for good.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "economy/Offer.h"
#include "economy/SpecialOfferBonusMasterMediator.h"
#include "economy/SpecialOfferMediator.h"
#include "foundation/Constants.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::economy {
namespace {

using foundation::Constants;
using playerProfile::GoldLogic;

constexpr double HOUR = 3600000;
// Milliseconds, like HOUR, and large enough that going 100 hours back from it stays positive.
constexpr double START = 1.8e12;

// The profile, the mediator and the handlers all read this object's clock, draws or log through
// captured pointers, so it has to stay at one address. The profile and the bonus mediator are
// declared before the offers mediator and so outlive it.
struct Offers {
    double now = START;
    std::deque<double> draws;
    std::unique_ptr<playerProfile::PlayerProfile> profile;
    SpecialOfferBonusMasterMediator bonus;
    std::unique_ptr<SpecialOfferMediator> offers;
    std::vector<std::string> heard;

    Offers() {
        // The prices are static and shared by all tests in the process. They are reset here and
        // again in the destructor, so an offer still running at the end of a test does not leave
        // its prices to the next one.
        GoldLogic::_init();
        profile = std::make_unique<playerProfile::PlayerProfile>([this] { return now; }, [] { return 0.5; });
        profile->_initPlayerProfile(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // Ten hours since the first run, ten starts and no recent offer meet the start rules, so
        // in a test that leaves these alone only the draw decides.
        profile->_setGlobalTimeFirstRun(START - 10 * HOUR);
        profile->_setGlobalApplicationStarts(10);
        profile->_setGlobalOfferLastTime(0);
        // The alien skin's price is read inside the handler, so the log shows what a listener
        // would see at that moment: 500 if the offer price is already in force, 1000 if not.
        bonus.SIGNAL_OFFER_ACTIVATED.add([this](const Offer& o) {
            heard.push_back("on " + o._id + " " + std::to_string(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN)));
        });
        bonus.SIGNAL_OFFER_UPDATE.add([this](const Offer& o, double left) {
            heard.push_back("left " + o._id + " " + std::to_string(static_cast<long long>(left)));
        });
        bonus.SIGNAL_OFFER_DEACTIVATED.add([this](const Offer& o) {
            heard.push_back("off " + o._id + " " + std::to_string(GoldLogic::_getGoldById(GoldLogic::SKIN_ALIEN)));
        });
        remake();
    }
    ~Offers() { GoldLogic::_init(); }
    // Stands for a restart: a new mediator over the same profile, clock and bonus mediator. The
    // last argument is the length of an offer, two hours.
    void remake() {
        offers = std::make_unique<SpecialOfferMediator>(
            *profile, bonus, [this] { return now; },
            [this] {
                // An empty queue gives 0.99, an unlucky draw, so a test has to queue a low draw
                // for an offer to begin.
                const double d = draws.empty() ? 0.99 : draws.front();
                if (!draws.empty()) draws.pop_front();
                return d;
            },
            2 * HOUR);
    }
    // The queue holds this offer first.
    void next(const std::string& id) { profile->_offerPushID(SpecialOfferMediator::QUEUE, id); }
};

TEST(SpecialOffers, AnOfferStartsOnlyUnderItsStartRules) {
    // The rows sit on the edges of the rules. Five starts are enough after one hour, while four
    // starts need eight hours since the first run. The last offer must be at least 4 hours old:
    // 3.9 is refused and exactly 4 accepted. A draw of 0.1 wins and 0.2 loses.
    const struct {
        const char* name;
        std::int32_t starts;
        double sinceFirstRun;
        double sinceLastOffer;
        double draw;
        bool begins;
    } cases[] = {
        {"seasoned, lucky", 10, 1 * HOUR, 5 * HOUR, 0.1, true},
        {"five starts, a new player", 5, 1 * HOUR, 5 * HOUR, 0.1, true},
        {"four starts only", 4, 1 * HOUR, 5 * HOUR, 0.1, false},
        {"four starts, eight hours", 4, 8 * HOUR, 5 * HOUR, 0.1, true},
        {"the last offer too recent", 10, 10 * HOUR, 3.9 * HOUR, 0.1, false},
        {"four hours since the last", 10, 10 * HOUR, 4 * HOUR, 0.1, true},
        {"unlucky draw", 10, 10 * HOUR, 5 * HOUR, 0.2, false},
    };
    for (const auto& c : cases) {
        Offers o;
        o.profile->_setGlobalApplicationStarts(c.starts);
        o.profile->_setGlobalTimeFirstRun(START - c.sinceFirstRun);
        o.profile->_setGlobalOfferLastTime(START - c.sinceLastOffer);
        o.draws = {c.draw};
        EXPECT_EQ(o.offers->_tryStartOffer(), c.begins) << c.name;
        EXPECT_EQ(o.offers->_getRunning().size(), c.begins ? 1u : 0u) << c.name;
        if (c.begins) {
            // The start is stamped on the profile, and the next four-hour gap is measured from it.
            EXPECT_DOUBLE_EQ(o.profile->_getGlobalOfferLastTime(), START) << c.name;
        }
    }
}

TEST(SpecialOffers, PricesAreInForceBeforeTheTargetsHearAndBackWhenItEnds) {
    Offers o;
    o.next(Offer::SKIN_ALIEN);
    o.draws = {0.1};
    ASSERT_TRUE(o.offers->_tryStartOffer());
    EXPECT_FALSE(o.offers->_tryStartOffer()) << "one offer at a time";
    // The first update reports the whole 7200000 ms. After 1500 ms the second reports 7198500, and
    // the third, at the same clock, adds nothing.
    o.offers->_update();
    o.now += 1500;
    o.offers->_update();
    o.offers->_update();
    EXPECT_EQ(o.heard, (std::vector<std::string>{"on offer-skin-alien 500", "left offer-skin-alien 7200000",
                                                 "left offer-skin-alien 7198500"}))
        << "updates when a whole second passes";
    // The clock is now 1.5 s past the end, yet the time left is reported as 0 and not as a
    // negative number. The old price of 1000 is back before the end is announced.
    o.now += 2 * HOUR;
    o.offers->_update();
    EXPECT_EQ(o.heard.back(), "off offer-skin-alien 1000");
    EXPECT_EQ(o.heard[o.heard.size() - 2], "left offer-skin-alien 0");
    EXPECT_TRUE(o.offers->_getRunning().empty());
    EXPECT_TRUE(o.profile->_getOffersCurrentActivated().empty());
}

TEST(SpecialOffers, EachOfferNamesTheTargetsItsPricesReach) {
    // The ids are references to the constants of Offer. Weapon 15 belongs to the transform offer
    // and 16 to the implosion offer; a combined offer lists the targets of its parts. Start and
    // length do not affect the targets, so 0 and 1 do.
    const struct {
        const std::string& id;
        std::vector<std::int32_t> weapons;
        std::vector<std::string> skins;
        bool solution;
    } cases[] = {{Offer::SUPERWEAPON_TRANSFORM, {15}, {}, false}, {Offer::SUPERWEAPON_IMPLOSION, {16}, {}, false},
                 {Offer::SUPERWEAPON_ALL, {15, 16}, {}, false},    {Offer::SKIN_POOP, {}, {"POOP"}, false},
                 {Offer::SKIN_ALL, {}, {"ALIEN", "POOP", "CANDY"}, false}, {Offer::SOLUTION, {}, {}, true}};
    for (const auto& c : cases) {
        const Offer offer(c.id, 0, 1);
        EXPECT_EQ(offer._weaponIds(), c.weapons) << c.id;
        EXPECT_EQ(offer._skinIds(), c.skins) << c.id;
        EXPECT_EQ(offer._isSolutionOffer(), c.solution) << c.id;
    }
    GoldLogic::_init();
    // The bonus mediator is driven alone here, which shows that it changes the prices itself: the
    // solution drops from 30 to 20 before the signal. The -1 would remain if the handler were not
    // called.
    SpecialOfferBonusMasterMediator bonus;
    std::int32_t seen = -1;
    bonus.SIGNAL_OFFER_ACTIVATED.add([&](const Offer&) { seen = GoldLogic::_getGoldById(GoldLogic::LEVEL_SOLUTION); });
    bonus._offerActivated(Offer(Offer::SOLUTION, 0, 1));
    EXPECT_EQ(seen, 20);
    bonus._offerDeactivated(Offer(Offer::SOLUTION, 0, 1));
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::LEVEL_SOLUTION), 30);
}

TEST(SpecialOffers, ARunningOfferGoesOnAfterARestartAndBadEntriesAreDropped) {
    Offers o;
    o.next(Offer::SUPERWEAPON_ALL);
    o.draws = {0.1};
    ASSERT_TRUE(o.offers->_tryStartOffer());
    platform::Value::List stored = o.profile->_getOffersCurrentActivated();
    // Three entries that must not come back: one that is no offer record, one with an unknown id,
    // and one that ended four hours before START.
    stored.push_back(platform::Value("garbage"));
    stored.push_back(Offer("offer-unknown", START, HOUR)._toValue());
    stored.push_back(Offer(Offer::SKIN_CANDY, START - 5 * HOUR, HOUR)._toValue());  // ended
    o.profile->_setOffersCurrentActivated(stored);
    // A new process would start with the normal prices. Without this reset the offer price would
    // still stand in the static table, and the 20 expected below would prove nothing about _init.
    GoldLogic::_init();
    o.now += HOUR;
    o.remake();
    o.heard.clear();
    o.offers->_init();
    ASSERT_EQ(o.offers->_getRunning().size(), 1u);
    EXPECT_EQ(o.offers->_getRunning()[0]._id, Offer::SUPERWEAPON_ALL);
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SUPERWEAPON_TRANSFORM), 20);
    // The cleaned list is also written back, so the bad entries are gone from the profile.
    EXPECT_EQ(o.profile->_getOffersCurrentActivated().size(), 1u);
    // By plain subtraction 102 hours would be left; the report is held to the offer's two hours.
    o.now = START - 100 * HOUR;  // the clock set far back
    o.offers->_update();
    EXPECT_EQ(o.heard.back(), "left offer-superweapon-all 7200000") << "never more than its whole time";
}

TEST(SpecialOffers, ASkinBoughtAtAnOfferPriceSwitchesThatOfferOffForGood) {
    Offers o;
    o.next(Offer::SKIN_POOP);
    o.draws = {0.1};
    ASSERT_TRUE(o.offers->_tryStartOffer());
    // What the controller does after the shop bought a skin.
    const std::string category = GoldLogic::_getProductCategoryById(GoldLogic::SKIN_POOP);
    // The product category of the skin is the same string as the offer's id, which is why it can
    // be passed straight on to the switch-off.
    ASSERT_EQ(category, Offer::SKIN_POOP);
    o.offers->_offerPermanetDisable(category);
    EXPECT_TRUE(o.offers->_getRunning().empty());
    EXPECT_EQ(GoldLogic::_getGoldById(GoldLogic::SKIN_POOP), 1400);
    ASSERT_EQ(o.profile->_getOfferPermanentDisable().size(), 1u);
    EXPECT_EQ(o.profile->_getOfferPermanentDisable()[0].asText(), Offer::SKIN_POOP);
    // Each round moves 5 hours on, past the four-hour gap, starts an offer with a lucky draw, then
    // moves 3 hours on so that the two-hour offer ends before the next round. An id that is not
    // running is passed as well and must not keep later rounds from starting.
    for (int i = 0; i < 20; ++i) {
        o.now += 5 * HOUR;
        o.draws = {0.1};
        ASSERT_TRUE(o.offers->_tryStartOffer());
        EXPECT_NE(o.offers->_getRunning()[0]._id, Offer::SKIN_POOP) << "never offered again";
        o.offers->_offerPermanetDisable("not-running");
        o.now += 3 * HOUR;
        o.offers->_update();
    }
}

}  // namespace
}  // namespace morvi::economy
