/*
 * Checks the menu's background pieces: blinking fish, a dark veil, the full scenery and fish that
 * swim along curves. Many expected values are derived from the global stage size and camera zoom,
 * so a test that changes these has to put them back for the ones after it. Scenes are updated
 * directly, without a stage frame, and the pool pointers show whether their pictures were
 * returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EffectFixture.h"
#include "foundation/Constants.h"
#include "graphics/background/BgFishes.h"
#include "graphics/background/Foreground.h"
#include "graphics/background/BgHappyFishes.h"
#include "graphics/background/MainMenuBackground.h"
#include "foundation/ScreenMetrics.h"
#include "gstage/GTexture.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "support/GuiWorld.h"

namespace morvi::graphics {
namespace {

using foundation::Constants;
using test::EffectFixture;

TEST(BgFishes, ABigFishBlinksForFourFramesInEvery451) {
    EffectFixture f;
    // The queue must be filled before the fishes are built, as they draw their starting values in
    // this order.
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
        // Starting from counter 0 the eyes close on frames 22 to 25, and the later groups follow
        // by adding 451: 473 and then 924.
        EXPECT_EQ(closedBlue, (std::vector<int>{22, 23, 24, 25, 473, 474, 475, 476, 924, 925, 926, 927}));
        // With a start of 30 the closing point is already past, so the first blink comes at about
        // 22 + 451 - 30 = 443 and the second at 894. A third would fall beyond frame 1000, which
        // leaves two blinks of four frames.
        ASSERT_EQ(closedYellow.size(), 8u) << "a fish starting past 24 waits for its first wrap";
        EXPECT_EQ(closedYellow[4] - closedYellow[0], 451);
        // The first update uses phase 0, so the thousandth uses 999 steps of 0.01. The fish bobs
        // at most 40 units around 100.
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
        // The visible area is the stage size times the zoom, cut to whole units: 1280 * 0.6667 =
        // 853.4 gives 853, and 720 * 0.6667 gives 480.
        EXPECT_EQ(bg->_width(), 853);
        EXPECT_EQ(bg->_height(), 480);
        EXPECT_DOUBLE_EQ(bg->alpha(), 0.5);
        EXPECT_EQ(veil._getGraphics()->_getLayerId(), 9);
    }
    // The old values are written back by hand, which works because EXPECT carries on after a
    // failure; an ASSERT above would return and skip these lines.
    Constants::_STAGE_WIDTH = width;
    Constants::_STAGE_HEIGHT = height;
    Constants::_CAMERA_ZOOM = zoom;
}

}  // namespace
}  // namespace morvi::graphics

namespace morvi::graphics {
namespace {

// The stage metrics and layout of a window of that size, for one test.
class Screen {
public:
    // The old values are saved in the initializer list, before _apply() changes the globals. An
    // object of this class must be declared before the scene it is meant for, so that the scene is
    // built with the new metrics and destroyed before they are undone.
    Screen(std::int32_t width, std::int32_t height)
        : m_w(Constants::_STAGE_WIDTH), m_h(Constants::_STAGE_HEIGHT), m_z(Constants::_CAMERA_ZOOM) {
        foundation::ScreenMetrics::Input in;
        in.stageWidth = width;
        in.stageHeight = height;
        in.adFree = true;
        const auto metrics = foundation::ScreenMetrics::_compute(in);
        foundation::ScreenMetrics::_apply(metrics);
        testsupport::GuiWorld::layout(metrics.layout.stageWidth, metrics.layout.stageHeight, metrics.layout.scale);
    }
    ~Screen() {
        Constants::_STAGE_WIDTH = m_w;
        Constants::_STAGE_HEIGHT = m_h;
        Constants::_CAMERA_ZOOM = m_z;
    }
    // The right and bottom edges of the visible area in scene units, read from the globals at each
    // call, so they follow whichever Screen is alive.
    static double R() { return Constants::_STAGE_WIDTH * Constants::_CAMERA_ZOOM; }
    static double B() { return Constants::_STAGE_HEIGHT * Constants::_CAMERA_ZOOM; }

private:
    std::int32_t m_w, m_h;
    double m_z;
};

double drawnHeight(const gstage::GSpriteElementary& s) {
    // The helper scales the drawn node itself.
    return static_cast<const platform::Node&>(s).scaleY() * gstage::GTexture::_originalHeight(*s._getGTexture());
}

TEST(MainMenuBackground, ThePictureIsAsHighAsTheStageIsWideAndTheEdgesKeepTheirPlaces) {
    EffectFixture f;
    const auto sprites = gui::StaticManager::spritePool()->pointer();
    const auto planes = gui::StaticManager::planePool()->pointer();
    // The three windows have different proportions, 16:9, 4:3 and a wider one, so a size tied to
    // the wrong edge would show in at least one of them.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1560, 720}}) {
        Screen screen(w, h);
        MainMenuBackground scene;
        auto* root = scene._getGraphics();
        auto* bg = static_cast<gstage::GSpriteElementary*>(root->getChildAt(0));
        auto* ground = static_cast<gstage::GSpriteElementary*>(root->getChildAt(1));
        EXPECT_NEAR(drawnHeight(*bg), std::trunc(Screen::R()), 1e-6) << w << "x" << h;
        EXPECT_EQ(bg->x(), 0);
        EXPECT_EQ(ground->y(), Screen::B());
        EXPECT_NEAR(static_cast<const platform::Node&>(*ground).scaleX() *
                        gstage::GTexture::_originalWidth(*ground->_getGTexture()),
                    std::trunc(Screen::R()), 1e-6);
        // Children are found by their place in the container, so adding or reordering scenery
        // shifts these indexes as well as the total of 17.
        auto* stillPlant = static_cast<gstage::GSpriteElementary*>(root->getChildAt(9));
        EXPECT_EQ(stillPlant->x(), Screen::R());
        EXPECT_EQ(root->numChildren(), 17u);
        const double waterX = scene._getWater()->x();
        // One update moves the water 0.85 units to the left, measured from wherever it started.
        scene._update();
        EXPECT_NEAR(scene._getWater()->x(), waterX - 0.85, 1e-9);
    }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), sprites);
    EXPECT_EQ(gui::StaticManager::planePool()->pointer(), planes);
}

TEST(MainMenuBackground, WithoutHighQualityTheVeilAndBubblesStandStill) {
    EffectFixture f;
    Screen screen(1280, 720);
    MainMenuBackground scene;
    // The flag is switched off after the scene is built, so the scene has to look at it during the
    // update. It is global and is set to true again at the end.
    Constants::_HIGH_QUALITY = false;
    scene._update();
    EXPECT_EQ(scene._getWater()->x(), 0);
    Constants::_HIGH_QUALITY = true;
}

TEST(BgHappyFishes, EachFishTakesEightTenthsOfAFramePerUnitOfItsChordTheFifthLess) {
    EffectFixture f;
    Screen screen(1280, 720);
    const double zoom = Constants::_CAMERA_ZOOM;
    BgHappyFishes fishes;
    const auto& all = fishes._fishies();
    // An assertion, because the lines below index up to the fifth fish.
    ASSERT_EQ(all.size(), 5u);
    const auto W = Constants::_STAGE_WIDTH, H = Constants::_STAGE_HEIGHT;
    // Each coordinate is scaled and cut to a whole number before the chord is measured; scaling
    // the finished length could give a different frame count.
    auto z = [zoom](int v) { return static_cast<int>(v * zoom); };
    EXPECT_EQ(all[0]->_duration, static_cast<int>(std::hypot(z(W + 50) - z(0), z(-50) - z(H)) * 0.8));
    // The fifth fish has the factor 0.8 applied twice: a chord of 500 would take 320 frames where
    // another fish needs 400.
    EXPECT_EQ(all[4]->_duration, static_cast<int>(std::hypot(z(-80) - z(W + 50), z(-80) - z(H)) * 0.8 * 0.8));
    EXPECT_EQ(all[2]->_ancherPoint.x, z(H + 150));
    fishes._update();
}

}  // namespace
}  // namespace morvi::graphics
