/*
 * Starts several decorations, abandons them at different points of their run, and compares the
 * sprite pool pointer and the tween total with the values read before any of them existed. The
 * decorations live in an inner scope, so their destructors have run before the comparison. The
 * bubble's reward is followed as well: the coins are booked, while the finish signal must die with
 * its owner.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectFixture.h"
#include "graphics/animations/FlareAchievementGain.h"
#include "graphics/animations/FlyFlare.h"
#include "graphics/animations/StarAnimationRandom.h"
#include "graphics/bubbleReward/BubbleCollectAnimation.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::graphics {
namespace {

using gui::StaticManager;
using test::EffectFixture;

// Everything a decoration took from the shared pools comes back when its
// owner drops it half way, and nothing of it runs afterwards.
TEST(EarlyDisposal, DecorationsDroppedMidWayGiveBackTheirPicturesTweensAndTimers) {
    EffectFixture f;
    f.useFontsAndLayout();
    playerProfile::GoldLogic::_setDefaultCoins(50);
    const auto sprites = StaticManager::spritePool()->pointer();
    const auto tweens = StaticManager::_getTweenManager()._totalTweens();
    {
        FlareAchievementGain gain(0, -80, 0, 0);
        gain._animationStart();
        StaticManager::_update();
        auto flare = std::make_unique<FlyFlare>(0xFFFFFF);
        flare->_init(0, 0, 500, 0);
        flare->_playAndShow();
        for (int i = 0; i < 10; ++i) flare->_update();
        StarAnimationRandom stars;
        stars._addStar(1, 2);
        f.renderer.root().addChild(stars);
        auto collect = std::make_unique<BubbleCollectAnimation>(f.runtime, 300);
        f.renderer.root().addChild(*collect);
        int finishes = 0;
        collect->SINGLA_FINISH_ANIMATION.add([&](const gstage::UserData&) { ++finishes; });
        collect->_breakBubble(100, 100, 25);
        // Drawing steps the flare, so this many drawings carry it through its whole flight. The
        // balance is then 50 + 25 = 75.
        f.draw(collect->_getFlare()._flightFrames());
        EXPECT_EQ(playerProfile::GoldLogic::_getGold(), 75);
        collect.reset();  // its finish signal was still waiting
        // The runtime moves on with the owner gone; a timer left behind would raise the count
        // here.
        f.runtime.step(20);
        EXPECT_EQ(finishes, 0);
    }
    // The tween manager gets one more update before its total is read.
    StaticManager::_update();
    EXPECT_EQ(StaticManager::spritePool()->pointer(), sprites);
    EXPECT_EQ(StaticManager::_getTweenManager()._totalTweens(), tweens);
}

}  // namespace
}  // namespace morvi::graphics
