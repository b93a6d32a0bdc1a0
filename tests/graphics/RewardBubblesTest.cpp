/*
 * Checks the reward bubble from its button through its burst to the paid coins. The button shows a
 * value and passes its user data on when tapped; the burst plays a fixed number of drawings; the
 * collecting animation pays when its flare lands and signals after a delay. The tests count
 * sprites out of the shared pool before and after, so each object must return what it took.
 * Drawings and runtime steps are advanced separately, the first for the pictures and the flare,
 * the second for the delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EffectFixture.h"
#include "graphics/bubbleReward/BubbleCollectAnimation.h"
#include "graphics/bubbleReward/BubbleRewardButton.h"
#include "graphics/bubbleReward/ExplosionBoubbleAnimation.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::graphics {
namespace {

using playerProfile::GoldLogic;
using test::EffectFixture;

// The position of the shared sprite pool; it goes up with the sprites taken, so equal readings
// before and after mean that they all came back.
std::int32_t sharedOut() { return gui::StaticManager::spritePool()->pointer(); }

TEST(BubbleRewardButton, ShowsItsValueAndCarriesItselfOnATap) {
    EffectFixture f;
    f.useFontsAndLayout();
    const auto before = sharedOut();
    auto bubble = std::make_unique<BubbleRewardButton>(false);
    auto* text = dynamic_cast<fonts::MTextField*>(bubble->getChildAt(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->_getText().value_or(""), "+5");
    // The label starts at +5 although no value has been set, so the text alone does not tell what
    // the bubble is worth.
    EXPECT_EQ(bubble->_getValue(), 0);
    bubble->_setValue(60);
    EXPECT_EQ(text->_getText().value_or(""), "+60");
    EXPECT_EQ(bubble->_getValue(), 60);

    // The bubble carries a pointer to itself as user data, so one listener can tell which bubble
    // was tapped.
    bubble->_userData(bubble.get());
    const BubbleRewardButton* tapped = nullptr;
    int taps = 0;
    bubble->SIGNAL_CLICK.add([&](const gstage::UserData& d) {
        ++taps;
        tapped = d.as<BubbleRewardButton*>(nullptr);
    });
    bubble->x(200);
    bubble->y(150);
    f.stage()._addGraphics(*bubble);
    f.tap(200, 150);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, bubble.get());

    f.stage()._removeGraphics(*bubble);
    // Disposing drops the listeners, which matters here because the one above captures local
    // variables by reference.
    bubble->_dispose();
    EXPECT_EQ(bubble->SIGNAL_CLICK.numListeners(), 0u);
    bubble.reset();
    EXPECT_EQ(sharedOut(), before);
}

// Coin and value sit centred on the bubble whatever the value's width, so
// that on a cell at the grid's edge neither reaches past it.
TEST(BubbleRewardButton, CoinAndValueAreCentredOnTheBubble) {
    EffectFixture f;
    f.useFontsAndLayout();
    for (bool video : {false, true}) {
        BubbleRewardButton bubble(video);
        for (std::int32_t value : {5, 60, 1250}) {
            bubble._setValue(value);
            const platform::Node* coin = nullptr;
            const fonts::MTextField* text = nullptr;
            for (std::size_t i = 0; i < bubble.numChildren(); ++i) {
                // The children are told apart by type and picture, because the coin's index
                // differs between the plain and the video bubble.
                const platform::Node* child = bubble.getChildAt(i);
                if (const auto* field = dynamic_cast<const fonts::MTextField*>(child)) text = field;
                else if (const auto* s = dynamic_cast<const gstage::GSpriteElementary*>(child);
                         s && s->_getGTexture() && s->_getGTexture()->id() == "softCurrency")
                    coin = child;
            }
            ASSERT_TRUE(coin && text);
            const auto c = coin->drawnBounds(&bubble), t = text->drawnBounds(&bubble);
            ASSERT_TRUE(c && t);
            // The text's outline margin is no part of what is read.
            const double left = c->x, right = t->x + t->width - 5;
            // Measured from the bubble's origin, a centred pair has opposite edges, such as -30
            // and 30, whose sum is 0. A tolerance of 3 on the sum lets the centre be off by 1.5.
            EXPECT_NEAR(left + right, 0, 3) << value << (video ? " on the video bubble" : "");
        }
    }
}

TEST(BubbleRewardButton, TheVideoBubbleLiesBehindItsCoin) {
    EffectFixture f;
    f.useFontsAndLayout();
    BubbleRewardButton plain(false), video(true);
    // The cast is unchecked, so it may be used only on children that are sprites; in the plain
    // bubble index 1 is the text field.
    auto id = [](platform::Node* n) { return static_cast<gstage::GSpriteElementary*>(n)->_getGTexture()->id(); };
    EXPECT_EQ(id(plain.getChildAt(0)), "softCurrency");
    EXPECT_EQ(id(plain.getChildAt(2)), "bigBubble");
    EXPECT_EQ(id(video.getChildAt(0)), "playVideoAd");
    EXPECT_EQ(id(video.getChildAt(1)), "softCurrency");
}

TEST(ExplosionBoubbleAnimation, EndsOnItsHundredthDrawingAndGivesBackItsPictures) {
    EffectFixture f;
    const auto before = sharedOut();
    {
        ExplosionBoubbleAnimation burst;
        EXPECT_EQ(sharedOut(), before + 4);
        int finished = 0;
        burst._callBackFinish = [&] { ++finished; };
        f.renderer.root().addChild(burst);
        f.draw(11);
        EXPECT_EQ(burst.numChildren(), 4u);
        f.draw(1);
        EXPECT_EQ(burst.numChildren(), 3u) << "the bubble goes on the 12th";
        // 11 + 1 + 87 makes 99 drawings, one before the end.
        f.draw(87);
        EXPECT_EQ(finished, 0);
        f.draw(1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(sharedOut(), before);
        f.draw(5);
        EXPECT_EQ(finished, 1);
        // The burst lives on the stack, so it is taken off the root before its scope closes.
        f.renderer.root().removeChild(burst);
    }
    // The pictures were already back when the burst finished, so its destruction must not return
    // them again.
    EXPECT_EQ(sharedOut(), before);
}

TEST(BubbleCollectAnimation, PaysTheCoinsOnceWhenTheFlareArrivesAndSignalsAfterTheDelay) {
    EffectFixture f;
    f.useFontsAndLayout();
    GoldLogic::_setDefaultCoins(100);
    const auto before = sharedOut();
    {
        BubbleCollectAnimation collect(f.runtime, 300);
        f.renderer.root().addChild(collect);
        int balanceChanges = 0;
        int finishes = 0;
        int coinsAtFinish = 0;
        // The signal is static and the listener writes to a local counter, so the slot is removed
        // before that counter goes out of scope.
        const auto slot = GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.add([&](std::int32_t) { ++balanceChanges; });
        collect._setUserData(std::string("boss"));
        collect.SINGLA_FINISH_ANIMATION.add([&](const gstage::UserData& d) {
            ++finishes;
            // The balance is read inside the signal to show that the coins are already paid when
            // listeners hear of the finish.
            coinsAtFinish = GoldLogic::_getGold();
            EXPECT_EQ(d.as<std::string>(), "boss");
        });
        // The second round reuses the same object, so a first run must leave it ready for another:
        // the balance goes from 100 to 120 and then to 140.
        for (int round = 1; round <= 2; ++round) {
            collect._breakBubble(300, 300, 20);
            const int frames = collect._getFlare()._flightFrames();
            f.draw(frames - 1);
            EXPECT_EQ(GoldLogic::_getGold(), 100 + 20 * (round - 1)) << "not before the flare arrives";
            f.draw(1);
            EXPECT_EQ(GoldLogic::_getGold(), 100 + 20 * round);
            EXPECT_EQ(balanceChanges, round);
            // A step is 25 ms, so 11 steps stay below the delay of 300 ms and the twelfth reaches
            // it.
            f.runtime.step(11);  // 275 ms
            EXPECT_EQ(finishes, round - 1);
            f.runtime.step(1);
            EXPECT_EQ(finishes, round);
            EXPECT_EQ(coinsAtFinish, 100 + 20 * round);
            // Many more drawings and steps follow, to show that neither the payment nor the signal
            // repeats.
            f.draw(120);
            f.runtime.step(20);
            EXPECT_EQ(balanceChanges, round);
            EXPECT_EQ(finishes, round);
        }
        GoldLogic::SIGNAL_SOFT_CURRENCY_VALUE_CHANGED.remove(slot);
        f.renderer.root().removeChild(collect);
        collect._dispose();
    }
    EXPECT_EQ(sharedOut(), before);
}

}  // namespace
}  // namespace morvi::graphics
