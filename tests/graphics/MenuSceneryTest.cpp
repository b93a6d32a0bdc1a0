#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EffectFixture.h"
#include "foundation/Constants.h"
#include "graphics/background/BgFishes.h"
#include "graphics/background/Foreground.h"

namespace morvi::graphics {
namespace {

using foundation::Constants;
using test::EffectFixture;

TEST(BgFishes, ABigFishBlinksForFourFramesInEvery451) {
    EffectFixture f;
    f.randoms = {0.0, 0.0, 0.5, 0.3};  // blue: bob phase, blink counter 0; yellow: counter 30
    const auto before = gui::StaticManager::spritePool()->pointer();
    {
        BgFishes fishes;
        auto& blue = *fishes._fishies().at(0);
        auto& yellow = *fishes._fishies().at(1);
        EXPECT_EQ(blue._getGraphics()->x(), 71);
        EXPECT_DOUBLE_EQ(yellow._getGraphics()->rotation(), 0.6);
        std::vector<int> closedBlue, closedYellow;
        for (int frame = 1; frame <= 1000; ++frame) {
            fishes._update();
            if (blue._eyes()->alpha() == 0) closedBlue.push_back(frame);
            if (yellow._eyes()->alpha() == 0) closedYellow.push_back(frame);
        }
        EXPECT_EQ(closedBlue, (std::vector<int>{22, 23, 24, 25, 473, 474, 475, 476, 924, 925, 926, 927}));
        ASSERT_EQ(closedYellow.size(), 8u) << "a fish starting past 24 waits for its first wrap";
        EXPECT_EQ(closedYellow[4] - closedYellow[0], 451);
        EXPECT_NEAR(blue._getGraphics()->y(), 100 + std::sin(0.01 * 999) * 40, 1e-6);
    }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), before);
}

TEST(Foreground, DarkensTheWholeVisibleArea) {
    EffectFixture f;
    const auto width = Constants::_STAGE_WIDTH;
    const auto height = Constants::_STAGE_HEIGHT;
    const auto zoom = Constants::_CAMERA_ZOOM;
    Constants::_STAGE_WIDTH = 1280;
    Constants::_STAGE_HEIGHT = 720;
    Constants::_CAMERA_ZOOM = 0.6667;
    {
        Foreground veil;
        auto* bg = static_cast<gstage::GSpriteElementary*>(veil._getGraphics()->getChildAt(0));
        EXPECT_EQ(bg->_width(), 853);
        EXPECT_EQ(bg->_height(), 480);
        EXPECT_DOUBLE_EQ(bg->alpha(), 0.5);
        EXPECT_EQ(veil._getGraphics()->_getLayerId(), 9);
    }
    Constants::_STAGE_WIDTH = width;
    Constants::_STAGE_HEIGHT = height;
    Constants::_CAMERA_ZOOM = zoom;
}

}  // namespace
}  // namespace morvi::graphics
