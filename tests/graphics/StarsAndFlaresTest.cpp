/*
 * Steps star and flare effects by an exact number of draws or updates and compares alpha, scale,
 * rotation and child counts at each point. The star and the flares by type are driven through the
 * fixture's renderer, while the burst is driven by StaticManager's own updates. Sprites and tweens
 * come from shared managers, so the burst test also compares their counters with the values from
 * before.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "graphics/animations/FlareAchievementGain.h"
#include "graphics/animations/FlareAnim.h"
#include "graphics/animations/FlareAnimationModul.h"
#include "graphics/animations/StarAnimationRandom.h"

namespace morvi::graphics {
namespace {

using test::EffectFixture;

TEST(StarAnimationRandom, AStarWithoutDelayStartsOnItsSecondUpdateAndShowsOnItsThird) {
    EffectFixture f;
    f.randoms = {0.5, 0.0};  // final scale, start delay 0
    StarAnimationRandom stars;
    stars._addStar(10, 20.5);
    f.renderer.root().addChild(stars);
    const auto& star = *stars._stars().at(0);
    EXPECT_EQ(star.x(), 10);
    f.draw(1);
    EXPECT_EQ(star.alpha(), 0);
    f.draw(1);
    EXPECT_EQ(star.alpha(), 0) << "the show begins at alpha 0";
    f.draw(1);
    EXPECT_GT(star.alpha(), 0);
    f.renderer.root().removeChild(stars);
}

TEST(FlareAnimationModul, ShowsOneFlareByTypeAtItsSize) {
    EffectFixture f;
    // The second argument picks the flare that is active, the first sets its size. Type 2 takes
    // 3.6 as it is, while type 1 turns a size of 1 into a scale of 0.8.
    FlareAnimationModul second(3.6, 2), first(1, 1);
    EXPECT_FALSE(second._getFlare().m_btnShopSkinFlare1->active());
    EXPECT_TRUE(second._getFlare().m_btnShopSkinFlare2->active());
    EXPECT_DOUBLE_EQ(second._getFlare().m_btnShopSkinFlare2->scaleX(), 3.6);
    EXPECT_TRUE(first._getFlare().m_btnShopSkinFlare1->active());
    EXPECT_FALSE(first._getFlare().m_btnShopSkinFlare2->active());
    EXPECT_DOUBLE_EQ(first._getFlare().m_btnShopSkinFlare1->scaleX(), 0.8);
    f.renderer.root().addChild(first);
    f.draw(10);
    // Ten draws give 0.1 and -0.15, which is 0.01 and -0.015 a draw; the tolerance absorbs the
    // rounding of repeated additions.
    EXPECT_NEAR(first._getFlare().m_btnShopSkinFlare1->rotation(), 0.1, 1e-9);
    EXPECT_NEAR(first._getFlare().m_btnShopSkinFlare2->rotation(), -0.15, 1e-9) << "the hidden flare still turns";
}

TEST(FlareAchievementGain, ARestartMidBurstKeepsItsNewFlares) {
    EffectFixture f;
    // Both baselines are read before the effect exists. The pool is compared only after the inner
    // scope has closed, when the effect's destructor has run.
    const auto before = gui::StaticManager::spritePool()->pointer();
    const auto tweens = gui::StaticManager::_getTweenManager()._totalTweens();
    {
        FlareAchievementGain gain(0, -80, 0, 0);
        auto* node = gain._getGraphics();
        EXPECT_EQ(node->numChildren(), 0u);
        gain._animationStart();
        EXPECT_EQ(node->numChildren(), 3u);
        for (int i = 0; i < 20; ++i) gui::StaticManager::_update();
        gain._animationStart();
        // A burst loses its flares on the 25th update after its start. These 24 updates carry the
        // first burst past its end, 44 updates after its start, and stop one short of the
        // second's.
        for (int i = 0; i < 24; ++i) gui::StaticManager::_update();
        EXPECT_EQ(node->numChildren(), 3u) << "the first burst's end does not take the new flares";
        EXPECT_EQ(static_cast<gstage::GSpriteElementary*>(node->getChildAt(0))->y(), 0) << "at the goal";
        gui::StaticManager::_update();
        EXPECT_EQ(node->numChildren(), 0u);
        gui::StaticManager::_update();
        EXPECT_EQ(gui::StaticManager::_getTweenManager()._totalTweens(), tweens);
    }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), before);
}

}  // namespace
}  // namespace morvi::graphics
