/*
 * Tests the world cards on their own and then the strip that holds them. A playable card's status,
 * lock type and collected counts decide its progress line, border, countdown and effects, while
 * the coming-soon card takes the same calls and keeps its look. The strip places cards 280 apart,
 * dims and selects them by distance from the magnet, and reports a tap as a click or as a go-on
 * request. The stage is shared between tests, so a strip is deactivated when its test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuStage.h"
#include "mainMenu/worldSelector/WorldItemComingSoon.h"
#include "mainMenu/worldSelector/WorldItemPlayAble.h"
#include "mainMenu/worldSelector/WorldSelector.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::mainMenu {
namespace {

using test::MenuStage;
using Card = WorldItemPlayAble;

TEST(WorldItemPlayAble, ProgressBandsAndPercentages) {
    struct Case {
        int level, levelTotal, stars, starsTotal, fish, fishTotal;
        bool complete;
        std::uint32_t colour;
        const char* percent;
    };
    // The counts are not simply added up: 20 + 45 + 10 of 150 would give 50, not 55.77. A group
    // with a total of 0 has no say, so 10 of 50 levels alone gives 20. A ratio of 0.999 is not
    // complete but 0.9995 is, so a complete card can still read 99.95. The text has at most two
    // decimals and drops trailing zeros.
    const Case cases[] = {
        {20, 30, 45, 90, 10, 30, false, 0xFFCC00, "55.77"},
        {30, 30, 90, 90, 29, 30, false, 0xB5FE01, "98.72"},
        {30, 30, 90, 90, 30, 30, true, 0xB5FE01, "100"},
        {0, 30, 0, 90, 0, 30, false, 0xFF0000, "0"},
        // Nothing to collect reads as not begun.
        {0, 0, 0, 0, 0, 0, false, 0xFF0000, "0"},
        // 10 of 50 is exactly 0.2: the shared edge is the lower band's.
        {10, 50, 0, 0, 0, 0, false, 0xFF0000, "20"},
        {35, 50, 0, 0, 0, 0, false, 0xFFCC00, "70"},
        {999, 1000, 0, 0, 0, 0, false, 0xB5FE01, "99.9"},
        {1999, 2000, 0, 0, 0, 0, true, 0xB5FE01, "99.95"},
        {15, 50, 0, 0, 0, 0, false, 0xFF6600, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const auto p = Card::_getProgress(c.level, c.levelTotal, c.stars, c.starsTotal, c.fish, c.fishTotal);
        EXPECT_EQ(p.complete, c.complete);
        EXPECT_EQ(p.colour, c.colour);
        EXPECT_EQ(Card::_percentText(p.ratio), c.percent);
    }
}

struct Cards {
    MenuStage& stage = MenuStage::shared();
    Cards() { playerProfile::GoldLogic::_init(); }
    std::unique_ptr<Card> card(int index, const std::string& id) {
        return std::make_unique<Card>(stage.hub, stage.runtime, index, id, id, "world1Icon", "playAble");
    }
    static std::string text(const fonts::MTextField* field) { return field->_getText().value_or(""); }
};

TEST(WorldItemPlayAble, ShowsWhatItsStatusAllows) {
    Cards c;
    auto card = c.card(0, "classic/world_0");
    card->_setStatus(Card::LOCKED);
    EXPECT_NE(card->_getDoneOrLock()->texture(), nullptr);
    EXPECT_FALSE(card->_getBuyButton()._getGraphics()->visible());
    EXPECT_FALSE(card->_getProgressLine()->visible());
    EXPECT_NE(Cards::text(card->_getWorldTitle()).find("Training"), std::string::npos);

    card->_setStatus(Card::READY_TO_PLAY);
    EXPECT_EQ(card->_getDoneOrLock()->texture(), nullptr);
    EXPECT_TRUE(card->_getProgressLine()->visible());
    EXPECT_EQ(card->_getBubbles(), 0) << "no unlock effect after LOCKED";
    card->_setStarsOnWorld(0, 90);
    card->_setGoldFishOnWorld(0, 30);
    card->_setLevelPlayed(0, 30);
    EXPECT_NE(Cards::text(card->_getStarsValue()).find("0/90"), std::string::npos);
    EXPECT_NE(Cards::text(card->_getFishesValue()).find("0/30"), std::string::npos);
    EXPECT_NE(Cards::text(card->_getProgressLine()).find("Progress 0%"), std::string::npos);
    EXPECT_EQ(card->_getProgressLine()->_colorRedraw(), 0xFF0000u);

    // The second world is free: its unlock button, never a lock display.
    auto second = c.card(1, "classic/world_1");
    second->_setStatus(Card::READY_TO_BUY);
    EXPECT_EQ(second->_getValue(), 0);
    EXPECT_TRUE(second->_getBuyButton()._getGraphics()->visible());
    // This world costs 0, so a wait has nothing to count down to: the countdown gets no parent and
    // the title stays the world's name.
    second->_setLockType(Card::LOCK_WAIT, 1000);
    EXPECT_EQ(second->_getCountdown()->parent(), nullptr);
    EXPECT_NE(Cards::text(second->_getWorldTitle()).find("World 1"), std::string::npos);
    second->_setStatus(Card::READY_TO_PLAY);
    EXPECT_EQ(second->_getBubbles(), 20) << "READY_TO_BUY to READY_TO_PLAY bursts the bubbles";
    ASSERT_NE(second->_getFlare(), nullptr);
    EXPECT_EQ(second->_getGraphics()->getChildAt(0), second->_getFlare()) << "behind everything";
    second->_setStatus(Card::READY_TO_PLAY);
    EXPECT_EQ(second->_getBubbles(), 20) << "once";
    // Grown in 40 frames, held 60, shrunk in 40: then the flare and the bubbles are gone.
    for (int i = 0; i < 40; ++i) gui::StaticManager::_update();
    EXPECT_NEAR(second->_getFlare()->scaleX(), 1.3, 1e-9);
    for (int i = 0; i < 120; ++i) gui::StaticManager::_update();
    EXPECT_EQ(second->_getFlare(), nullptr);
    EXPECT_EQ(second->_getBubbles(), 0);
}

TEST(WorldItemPlayAble, ACompleteWorldKeepsItsSparkle) {
    Cards c;
    using N = config::BitmapkontextNames;
    auto card = c.card(3, "classic/world_3");
    card->_setStatus(Card::COMPLETED);
    // The order of the three counts matters. With just the stars known, 90 of 90 is a ratio of 1,
    // which brings the sparkle and the completed border. The later counts lower it to 98.72%, and
    // the border goes back while the sparkle stays.
    card->_setStarsOnWorld(90, 90);
    // The stars alone read as complete for a moment, as at start-up.
    ASSERT_NE(card->_getSparkle(), nullptr);
    EXPECT_EQ(card->_getSparkle()->_stars().size(), 8u);
    EXPECT_EQ(card->_getBorder()->texture().get(), c.stage.texture(N::worldBgCompleted));
    card->_setGoldFishOnWorld(29, 30);
    card->_setLevelPlayed(30, 30);
    EXPECT_EQ(card->_getBorder()->texture().get(), c.stage.texture(N::worldBg));
    EXPECT_NE(card->_getSparkle(), nullptr) << "made once, kept";
    EXPECT_NE(Cards::text(card->_getProgressLine()).find("98.72%"), std::string::npos);
}

TEST(WorldItemPlayAble, CountsDownToTheFreeUnlock) {
    Cards c;
    auto card = c.card(2, "classic/world_2");
    card->_setStatus(Card::READY_TO_BUY);
    ASSERT_GT(card->_getValue(), 0);
    // 28800000 ms is 8 hours. One ms later 7:59:59.999 is left, and the text rounds down. The
    // second step leaves 500 ms, again shown as zeros, and the third goes 500 ms past the end,
    // where the text must not turn negative.
    card->_setLockType(Card::LOCK_WAIT, 28800000);
    EXPECT_EQ(card->_getCountdown()->parent(), card->_getGraphics());
    EXPECT_NE(Cards::text(card->_getWorldTitle()).find("Locked"), std::string::npos);
    c.stage.runtime.advanceTime(1);
    card->_update();
    EXPECT_NE(Cards::text(card->_getCountdown()).find("07:59:59"), std::string::npos);
    c.stage.runtime.advanceTime(28800000 - 1 - 500);
    card->_update();
    EXPECT_NE(Cards::text(card->_getCountdown()).find("00:00:00"), std::string::npos);
    c.stage.runtime.advanceTime(1000);
    card->_update();
    EXPECT_NE(Cards::text(card->_getCountdown()).find("00:00:00"), std::string::npos) << "the last text stays";

    // The connect and loading messages each sit at their own place.
    card->_setLockType(Card::LOCK_LOADING, 0);
    // Going from loading to connect and back to loading shows that the message is placed anew at
    // each switch: y is -61, then -37. LOCK_NONE takes the status display off the card but keeps
    // the object.
    card->_setLockType(Card::LOCK_CONECT_TO_INTERNET, 0);
    ASSERT_NE(card->_getLoadingStatus(), nullptr);
    EXPECT_EQ(card->_getCountdown()->parent(), nullptr);
    EXPECT_EQ(card->_getLoadingStatus()->_getMessage()->y(), -61);
    EXPECT_EQ(card->_getLoadingStatus()->_getGraphics()->x(), -110);
    card->_setLockType(Card::LOCK_LOADING, 0);
    EXPECT_EQ(card->_getLoadingStatus()->_getMessage()->y(), -37);
    card->_setLockType(Card::LOCK_NONE, 0);
    EXPECT_EQ(card->_getLoadingStatus()->_getGraphics()->parent(), nullptr);
    EXPECT_EQ(Cards::text(card->_getWorldTitle()).find("Locked"), std::string::npos);
}

TEST(WorldItemComingSoon, IgnoresStatusesAndCounts) {
    Cards c;
    WorldItemComingSoon card(c.stage.hub, c.stage.runtime, 6, "classic/world_6", "classic/world_6", "world2Icon",
                             "comingSoon");
    // This card stays LOCKED through both calls, yet without the lock texture that a playable
    // LOCKED card shows, and its title is hidden.
    card._setStatus(WorldItemAbstract::READY_TO_PLAY);
    card._setLockType(2, 1000);
    EXPECT_EQ(card._getStatus(), WorldItemAbstract::LOCKED);
    EXPECT_EQ(card._getDoneOrLock()->texture(), nullptr);
    EXPECT_FALSE(card._getWorldTitle()->visible());
    EXPECT_EQ(card._getMainIcon()->x(), -1);
    EXPECT_EQ(card._getMainIcon()->y(), 30);
}

// The classic strip: six playable worlds and the coming-soon card.
struct Strip {
    MenuStage& stage = MenuStage::shared();
    WorldSelector selector{stage.hub, stage.runtime, stage.gui};
    std::vector<SliderItemPrototype*> opened, goneOn;
    Strip() {
        playerProfile::GoldLogic::_init();
        for (int i = 0; i < 6; ++i) {
            const std::string id = "classic/world_" + std::to_string(i);
            selector._addWorldItem(id, id, "world1Icon", "playAble");
        }
        selector._addWorldItem("classic/world_6", "classic/world_6", "world2Icon", "comingSoon");
        selector._init();
        selector.SIGNAL_ITEM_CLICK.add([this](SliderItemPrototype* card) { opened.push_back(card); });
        selector.SIGNAL_GO_ON_ITEM.add([this](SliderItemPrototype* card) {
            goneOn.push_back(card);
            selector._selectItem(card, true);
        });
    }
    // The hub belongs to the shared stage and outlives this selector, so the selector's listeners
    // have to come off before it is destroyed.
    ~Strip() { selector._deativated(); }
    WorldItemAbstract& card(int i) { return *selector._getWorldItem("classic/world_" + std::to_string(i)); }
    double alpha(int i) { return card(i)._getGraphics()->alpha(); }
};

TEST(WorldSelector, CardZeroRestsAtTheMagnetAndTheOthersAreDimmed) {
    Strip s;
    // This is 500. The next cards stand at 780, 1060 and 1340, so card 2 still begins inside a
    // width of 1280 and card 3 does not.
    const double magnet = (1280 - 280) / 2;
    EXPECT_EQ(s.selector._getMagnetX(), magnet);
    EXPECT_EQ(s.card(0).x(), magnet);
    EXPECT_EQ(s.card(0).y(), 720 / 2 - 175);
    EXPECT_EQ(s.alpha(0), 1);
    EXPECT_TRUE(s.card(0)._getSelected());
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(s.alpha(i), 0.65) << i;
        EXPECT_FALSE(s.card(i)._getSelected()) << i;
    }
    // Cards beyond the stage are off.
    EXPECT_TRUE(s.card(2)._getGraphics()->active());
    EXPECT_FALSE(s.card(3)._getGraphics()->active());
    EXPECT_EQ(s.card(0)._getStatus(), WorldItemAbstract::LOCKED);
    EXPECT_EQ(s.selector._addWorldItem("x", "x", "world1Icon", "grouped"), nullptr);
}

TEST(WorldSelector, SelectionKeepsItsFlagBetweenTheThresholds) {
    Strip s;
    s.selector._activated();
    struct Step {
        int to;  // pointer x; the press is at 700
        double alpha0, alpha1;
        bool selected0, selected1;
    };
    // Card 1 starts 280 right of the magnet, card 0 on it.
    const Step steps[] = {{580, 1 - 20.0 / 300, 1 - 60.0 / 300, true, false},
                          {550, 1 - 50.0 / 300, 1 - 30.0 / 300, true, false},
                          {540, 1 - 60.0 / 300, 1 - 20.0 / 300, true, true},
                          {480, 1 - 120.0 / 300, 1, false, true}};
    s.stage.hub.press(700, 300);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        s.stage.hub.at(step.to, 300);
        s.selector._update();
        EXPECT_NEAR(s.alpha(0), std::max(0.65, step.alpha0), 1e-9);
        EXPECT_NEAR(s.alpha(1), step.alpha1, 1e-9);
        EXPECT_EQ(s.card(0)._getSelected(), step.selected0);
        EXPECT_EQ(s.card(1)._getSelected(), step.selected1);
    }
    // The last pointer step was 60, fast enough for a swipe. The still frames drop the earlier
    // samples, so the release takes the nearest card, 1 at 60 away, with no skip.
    for (int i = 0; i < 5; ++i) s.selector._update();
    s.stage.hub.release(480, 300);
    for (int i = 0; i < 80; ++i) s.selector._update();
    EXPECT_NEAR(s.card(1).x(), s.selector._getMagnetX(), 1e-6);
}

TEST(WorldSelector, ATapOnASideCardScrollsItInAndASecondTapOpensIt) {
    Strip s;
    s.selector._activated();
    s.card(2).SIGNAL_CLICK_CALLBACK.dispatch(&s.card(2));
    ASSERT_EQ(s.goneOn.size(), 1u);
    EXPECT_TRUE(s.card(2)._getSelected());
    // No update may come between the two taps: the flag set through the go-on handler turns the
    // second tap into a click, and the next frame clears it.
    s.card(2).SIGNAL_CLICK_CALLBACK.dispatch(&s.card(2));
    EXPECT_EQ(s.opened.size(), 1u) << "selected at once";
    s.selector._update();
    // Card 2 starts 560 from the magnet and one frame covers 35 percent of that, leaving 364, far
    // outside the selection range.
    EXPECT_NEAR(s.card(2).x() - s.selector._getMagnetX(), 560 * 0.65, 1e-9);
    EXPECT_FALSE(s.card(2)._getSelected()) << "the move judges it by its place again";
    for (int i = 0; i < 40; ++i) s.selector._update();
    EXPECT_NEAR(s.card(2).x(), s.selector._getMagnetX(), 0.05);
    EXPECT_EQ(s.selector._getDistanceToGoal(), 0);
}

}  // namespace
}  // namespace morvi::mainMenu
