/*
 * Runs the small logo through two activations and checks its letters, its tweens and the sprites
 * it borrowed. The shared StaticManager has to be updated by hand, since the fades advance with
 * it.
 */
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "graphics/logo/OstrelSmallLogo.h"

namespace morvi::graphics {
namespace {

using gui::StaticManager;
using test::EffectFixture;

TEST(OstrelSmallLogo, LettersFadeInLeftToRightAndClearingGivesEverythingBack) {
    EffectFixture f;
    const auto sprites = StaticManager::spritePool()->pointer();
    const auto tweens = StaticManager::_getTweenManager()._totalTweens();
    {
        OstrelSmallLogo logo;
        // Clearing a logo that was never activated, even twice, must leave it empty.
        logo._deactivate();
        logo._deactivate();
        EXPECT_EQ(logo._getGraphics()->numChildren(), 0u);
        for (int round = 0; round < 2; ++round) {
            logo._activate();  // the second time over a running logo
            const auto& letters = logo._letters();
            ASSERT_EQ(letters.size(), 8u);
            for (std::size_t i = 1; i < letters.size(); ++i)
                EXPECT_EQ(letters[i]->x(), letters[i - 1]->x() + letters[i - 1]->_getGTexture()->displayWidth() + 2);
            for (auto* l : letters) EXPECT_EQ(l->alpha(), 0);
            EXPECT_DOUBLE_EQ(logo._getGraphics()->scaleX(), 0.7);
            for (int i = 0; i < 20; ++i) StaticManager::_update();
            // The count is 12 above the baseline in both rounds, so activating over a running logo
            // replaces the old tweens and does not add another 12.
            EXPECT_EQ(StaticManager::_getTweenManager()._totalTweens(), tweens + 12);
            EXPECT_GT(letters[0]->alpha(), 0);
            EXPECT_EQ(letters[7]->alpha(), 0) << "the last letter begins after 35 frames";
        }
        logo._deactivate();
        EXPECT_EQ(logo._getGraphics()->numChildren(), 0u);
        // The manager needs an update after the clearing before its total is compared.
        StaticManager::_update();
        EXPECT_EQ(StaticManager::_getTweenManager()._totalTweens(), tweens);
    }
    EXPECT_EQ(StaticManager::spritePool()->pointer(), sprites);
}

}  // namespace
}  // namespace morvi::graphics
