// The five backgrounds: the scenery covering the visible area at every
// window shape, the grid picture by the cells, the living classic sea floor,
// and nothing left behind.

#include <gtest/gtest.h>

#include <memory>

#include "PresentFixture.h"
#include "foundation/ScreenMetrics.h"
#include "graphics/skins/InGameBackgroundAlien.h"
#include "graphics/skins/InGameBackgroundCandy.h"
#include "graphics/skins/InGameBackgroundClassic.h"
#include "graphics/skins/InGameBackgroundPoop.h"
#include "graphics/skins/InGameBackgroundShape.h"
#include "graphics/skins/SingleTarskGenerator.h"
#include "graphics/skins/SkinManager.h"

namespace morvi::graphics {
namespace {

using foundation::Constants;

// Sets the metrics for a window of this size. Only the stage size is given, as for a window that
// is not full screen, and ad-free keeps the whole height for drawing.
void metricsFor(std::int32_t w, std::int32_t h) {
    foundation::ScreenMetrics::Input in;
    in.stageWidth = w;
    in.stageHeight = h;
    in.adFree = true;
    foundation::ScreenMetrics::_apply(foundation::ScreenMetrics::_compute(in));
}

// The drawn width and height of a sprite, in stage units.
double drawnWidth(const gstage::GSpriteElementary& s) {
    // Names Node's scale explicitly, so a version of the same name in the sprite class is not
    // used. The frame's original size times that scale is the size on the stage.
    return s.platform::Node::scaleX() * s._getGTexture()->frame().originalWidth;
}
double drawnHeight(const gstage::GSpriteElementary& s) {
    return s.platform::Node::scaleY() * s._getGTexture()->frame().originalHeight;
}

// The shapes cover both ways the zoom is chosen. 1280 x 720 shows 853 x 480 units and 1560 x 720
// shows 1040 x 480, bound by height; 1024 x 768 shows 760 x 570, bound by width; 1280 x 800 shows
// 768 x 480, close to both limits.
TEST(Backgrounds, TheLevelFitsAndTheSceneryCoversEveryWindowShape) {
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1280, 800}, std::pair{1024, 768}, std::pair{1560, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        test::PresentFixture f;
        // Comes after the fixture and before any background is built, so these are the metrics the
        // scenery is sized by.
        metricsFor(w, h);
        const double visibleW = Constants::_STAGE_WIDTH * Constants::_CAMERA_ZOOM;
        const double visibleH = Constants::_STAGE_HEIGHT * Constants::_CAMERA_ZOOM;
        EXPECT_TRUE(std::abs(visibleH - 480) < 1 || std::abs(visibleW - 760) < 1);
        // Every cell inside the visible area.
        const double half = (Constants::_TILE_SIZE + Constants::_TILE_SPACE) / 2.0;
        // Half a pitch is (76 + 2) / 2 = 39, measured from the cell's centre. At 1280 x 720 the
        // first column begins at 256 - 39 = 217.
        EXPECT_GE(Constants::_getPixelX(0) - half, 0);
        EXPECT_LE(Constants::_getPixelX(5) + half, visibleW);
        EXPECT_GE(Constants::_getPixelY(0) - half, 0);
        EXPECT_LE(Constants::_getPixelY(5) + half, visibleH);
        SkinManager skins([] { return 0.5; });
        for (const std::string skin : {"CLASSIC", "CANDY", "ALIEN", "POOP", "SHAPES"}) {
            skins._setSkin(skin);
            auto animation = skins._getAnimationFactory()->_getAnimation(AnimationFactory::INGAME_BACKGROUND);
            gstage::GSpriteElementary* scenery = nullptr;
            // Each skin's background must be one of these two classes or derive from one. Any
            // other type leaves the pointer null, and the assertion below stops before it is used.
            if (auto* c = dynamic_cast<InGameBackgroundClassic*>(animation.get())) scenery = c->m_bg;
            if (auto* c = dynamic_cast<InGameBackgroundCandy*>(animation.get())) scenery = c->m_bg;
            ASSERT_NE(scenery, nullptr) << skin;
            // One unit of slack allows for rounding in the scale.
            EXPECT_GE(drawnWidth(*scenery), visibleW - 1) << skin;
            EXPECT_GE(drawnHeight(*scenery), visibleH - 1) << skin;
            animation->_remove();
        }
    }
}

TEST(Backgrounds, TheGridPictureStandsByTheCells) {
    test::PresentFixture f;
    auto classic = std::make_unique<InGameBackgroundClassic>();
    auto candy = std::make_unique<InGameBackgroundCandy>();
    auto poop = std::make_unique<InGameBackgroundPoop>();
    auto shape = std::make_unique<InGameBackgroundShape>();
    // The picture starts about 7 units left of the grid origin and exactly 6 above it, so it has
    // to move along whenever the origin does.
    EXPECT_NEAR(Constants::_SHIFT_X - classic->m_bgGird->x(), 7, 1);
    EXPECT_DOUBLE_EQ(classic->m_bgGird->y(), Constants::_SHIFT_Y - 6);
    EXPECT_DOUBLE_EQ(candy->m_bgGird->x() - poop->m_bgGird->x(), 46);
    EXPECT_DOUBLE_EQ(shape->m_bgGird->alpha(), 0.3);
    EXPECT_EQ(classic->m_bg->blendMode(), platform::BlendMode::None);
    EXPECT_EQ(shape->m_bg->blendMode(), platform::BlendMode::None);
    // Candy is the counter-check: switching blending off for every background would fail here.
    EXPECT_NE(candy->m_bg->blendMode(), platform::BlendMode::None);
    for (gstage::Animation* b : {static_cast<gstage::Animation*>(classic.get()), static_cast<gstage::Animation*>(candy.get()),
                                 static_cast<gstage::Animation*>(poop.get()), static_cast<gstage::Animation*>(shape.get())})
        b->_remove();
}

TEST(Backgrounds, TheClassicSeaFloorLivesAndGivesEverythingBack) {
    test::PresentFixture f;
    // The pool's position is noted before the background takes any sprites; the same position at
    // the end means all of them came back.
    const auto before = gui::StaticManager::spritePool()->pointer();
    {
        InGameBackgroundClassic background;
        ASSERT_EQ(background.m_tarsks.size(), 3u);
        f.stage()._addAmimation(&background);
        const double x = background.m_bgWater->x();
        f.frames(10);
        // Ten frames at 0.85 units each, moving left.
        EXPECT_NEAR(background.m_bgWater->x(), x - 8.5, 1e-9);
        background._remove();
        // Removal takes effect on the stage's next walk. Without this frame the stage would still
        // link the background when the block ends and destroys it.
        f.frames(1);
    }
    EXPECT_EQ(gui::StaticManager::spritePool()->pointer(), before);
}

// Births come on the first update and then every 70: updates 1, 71 and 141. The checks at 70 and
// 71 would catch an interval that is off by one.
TEST(Backgrounds, AColumnBearsItsBubblesOnTime) {
    test::PresentFixture f;
    SingleTarskGenerator column(0, 500, 580, 3, 70, false);
    for (int n = 1; n <= 141; ++n) {
        column._update();
        if (n == 1 || n == 70) {
            EXPECT_EQ(column.m_tarsks.size(), 1u);
        }
        if (n == 71) {
            EXPECT_EQ(column.m_tarsks.size(), 2u);
        }
    }
    EXPECT_EQ(column.m_tarsks.size(), 3u);
    // 500 more updates span seven further intervals, yet the column stays at its limit of 3.
    for (int n = 0; n < 500; ++n) column._update();
    EXPECT_EQ(column.m_tarsks.size(), 3u);
    column._dispose();
}

}  // namespace
}  // namespace morvi::graphics
