/*
 * Tests the tutorial spotlight, an opening in a dark veil that lets taps through while the rest of
 * the screen is blocked. RectangleViewPort splits the screen into four strips around the opening,
 * TutorialViewPortAnimator moves the opening over a number of ticks, and TutorialViewPortManager
 * adds the veil mesh, its fade and the tap blockers. The geometry classes are tested alone with
 * plain rectangles. The manager and the blocking area run in the Spotlight fixture, where frame()
 * advances time and hit tests on the renderer show what is blocked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/ButtonAreaInvisibleScale4Advanced.h"
#include "gui/GUIManager.h"
#include "gui/LayerConfig.h"
#include "gui/RectangleViewPort.h"
#include "gui/Scale5Sprite.h"
#include "gui/StaticManager.h"
#include "gui/TutorialViewPortAnimator.h"
#include "gui/TutorialViewPortManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/GuiWorld.h"

using morvi::config::BitmapkontextNames;
using morvi::foundation::Constants;
using morvi::gui::ButtonAreaInvisibleScale4Advanced;
using morvi::gui::GSpriteGUI;
using morvi::gui::GUIManager;
using morvi::gui::LayerConfig;
using morvi::gui::RectangleViewPort;
using morvi::gui::Scale5Sprite;
using morvi::gui::StaticManager;
using morvi::gui::TutorialViewPortAnimator;
using morvi::gui::TutorialViewPortManager;
using morvi::platform::Node;
using morvi::platform::Rect;
using morvi::platform::test::solidPicture;

namespace {

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

// An 800 x 480 GUI with the veil and plain pictures in the texture database,
// the GUI root on the renderer's stage for hit tests.
struct Spotlight {
    // A started null renderer over the whole 800 x 480 GUI.
    struct Scene {
        // Stands before the renderer, which is built on it.
        morvi::platform::Stage stage;
        morvi::platform::NullRenderer renderer{stage};
        Scene() {
            stage.setSize(800, 480);
            renderer.start(morvi::platform::RendererConfig{});
        }
    } scene;
    morvi::platform::HeadlessRuntime runtime;
    // Listens to the runtime's stage, not to the one the renderer draws; the two are independent
    // here, and frame() raises the hub's signal itself.
    morvi::foundation::GlobalStage hub{&runtime.stage()};
    GSpriteGUI root;
    GUIManager gui{LayerConfig::__DEPTH, LayerConfig::_getLayerId(), &root};
    std::unique_ptr<TutorialViewPortManager> spotlight;

    Spotlight() {
        morvi::testsupport::GuiWorld::pools();
        Constants::_STAGE_WIDTH = 800;
        Constants::_STAGE_HEIGHT = 480;
        Constants::_CAMERA_ZOOM = 1;
        auto db = std::make_shared<morvi::gstage::GraphicsDatabase>(scene.renderer.textures());
        db->_addTexture("viewPortCircle", scene.renderer.textures().createTexture("viewPortCircle", solidPicture(110, 110)));
        db->_addTexture("plain50x50", scene.renderer.textures().createTexture("plain50x50", solidPicture(50, 50)));
        morvi::config::GraphicsDatabase::_setDatabase(db);
        // Ids are given in the order of adding, so these two numbers must match the two
        // _addTexture calls above.
        BitmapkontextNames::viewPortCircle = 0;
        BitmapkontextNames::plain50x50 = 1;
        scene.renderer.root().addChild(root);
        // Made last, once the pools, the screen constants and the textures are ready.
        spotlight = std::make_unique<TutorialViewPortManager>(gui, hub, true);
    }
    // Drops the manager while the gui and the hub it was built with still exist.
    ~Spotlight() { spotlight.reset(); }
    Node& layer(std::int32_t id) {
        const auto ids = LayerConfig::_getLayerId();
        return *root.getChildAt(static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin()));
    }
    // Works only while the manager is activated, because the veil is taken out of layer 0 when it
    // is hidden.
    Scale5Sprite& veil() { return static_cast<Scale5Sprite&>(*layer(0).getChildAt(0)->getChildAt(0)); }
    // Runs one frame for the hub's listeners without stepping the runtime.
    void frame() { hub._onEnterFrame().dispatch(); }
};

}  // namespace

// The left and right strips take the full height, and the top and bottom strips only the opening's
// width, so the strips do not overlap. For x 100 and width 200 the right strip starts at 300 and
// is 800 - 300 = 500 wide.
TEST(RectangleViewPort, StripsAroundTheOpening) {
    RectangleViewPort g({0, 0, 800, 480});
    auto opening = std::make_shared<Rect>(Rect{100, 50, 200, 100});
    g._setViewPort(opening);
    // The very same object is kept, not a copy. A later change to the opening therefore shows up
    // in it, but the strips are worked out again only by _refresh.
    EXPECT_EQ(g._viewPort, opening);
    expectRect(g._left, 0, 0, 100, 480);
    expectRect(g._right, 300, 0, 500, 480);
    expectRect(g._top, 100, 0, 200, 50);
    expectRect(g._bottom, 100, 150, 200, 330);
    // Past the left edge: a negative strip off the stage, nothing clamped.
    opening->x = -20;
    g._refresh();
    expectRect(g._left, 0, 0, -20, 480);
    expectRect(g._right, 180, 0, 620, 480);
    expectRect(g._top, -20, 0, 200, 50);
    expectRect(g._bottom, -20, 150, 200, 330);
}

TEST(TutorialViewPortAnimator, EasedMoveLandsOnTheGoalAndSignalsAfter) {
    TutorialViewPortAnimator a({0, 0, 800, 480}, TutorialViewPortAnimator::ALIGN_TL);
    int done = 0;
    a.SIGNAL_ANIMATION_COMPLETED_POSITION.add([&] { ++done; });
    a._setViewPort(10, 10, 0);
    a._setPosition(100, 0);  // speed 0 jumps in the call
    EXPECT_DOUBLE_EQ(a._rectangleViewPort._viewPort->x, 100);
    // The move is finished already, yet the signal waits for the next update.
    a._update();
    EXPECT_EQ(done, 1);

    a._setPosition(160, 0, 6);  // 60 pixels at 6 per tick: 10 ticks
    EXPECT_DOUBLE_EQ(a._rectangleViewPort._viewPort->x, 100);
    for (int k = 1; k <= 10; ++k) {
        a._update();
        // A sine ease-out: half the ticks cover more than half the way. At k = 5 the opening is at
        // 100 + 60 * sin(45 degrees), about 142.4.
        EXPECT_NEAR(a._rectangleViewPort._viewPort->x, 100 + 60 * std::sin(k / 10.0 * std::numbers::pi / 2), 1e-9);
    }
    EXPECT_DOUBLE_EQ(a._rectangleViewPort._viewPort->x, 160);
    EXPECT_EQ(done, 1);
    // The eleventh update signals, one after the opening arrived, and the twelfth does not repeat
    // it.
    a._update();
    EXPECT_EQ(done, 2);
    a._update();
    EXPECT_EQ(done, 2);

    // 65 pixels at 6 per tick are also 10 ticks.
    a._setPosition(225, 0, 6);
    // 65 / 6 is 10.83 and the fraction is dropped, so the speed is a little higher than asked and
    // the goal is still met exactly.
    for (int k = 0; k < 10; ++k) a._update();
    EXPECT_DOUBLE_EQ(a._rectangleViewPort._viewPort->x, 225);
    EXPECT_EQ(done, 2);
    a._update();
    EXPECT_EQ(done, 3);
}

// Without an alignment argument the position names the centre of the opening: 400 - 107 / 2 =
// 346.5 and 240 - 50 / 2 = 215. The bottom strip begins at 215 + 50 = 265 and keeps the remaining
// 215.
TEST(TutorialViewPortAnimator, CentreAlignmentCentresTheOpening) {
    TutorialViewPortAnimator a({0, 0, 800, 480});
    a._setViewPort(107, 50, 0);
    a._setPosition(400, 240);
    expectRect(*a._rectangleViewPort._viewPort, 400 - 53.5, 215, 107, 50);
    expectRect(a._rectangleViewPort._bottom, 346.5, 265, 107, 215);
}

TEST(TutorialViewPortManager, VeilQuadsAndBlockersFollowTheOpening) {
    Spotlight s;
    s.spotlight->_setViewPort(200, 100);
    s.spotlight->_setPosition(200, 100);  // centre: opening (100, 50, 200, 100)
    s.spotlight->_activate(true);
    const Scale5Sprite& veil = s.veil();
    // Five quads of two triangles: 5 * 6 vertices * 2 coordinates = 60 floats, or 12 for each
    // quad.
    ASSERT_EQ(veil.meshVertices().size(), 60u);
    // Quads top, left, right, bottom, opening: first and fifth corners.
    const double expected[5][4] = {
        {100, 0, 300, 50}, {0, 0, 100, 480}, {300, 0, 800, 480}, {100, 150, 300, 480}, {100, 50, 300, 150}};
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        const float* v = veil.meshVertices().data() + q * 12;
        EXPECT_FLOAT_EQ(v[0], expected[q][0]);
        EXPECT_FLOAT_EQ(v[1], expected[q][1]);
        EXPECT_FLOAT_EQ(v[8], expected[q][2]);
        EXPECT_FLOAT_EQ(v[9], expected[q][3]);
        // Texture corners from the source regions over the 110-pixel picture.
        const Rect& src = Scale5Sprite::REGIONS[static_cast<std::size_t>(q)];
        const float* uv = veil.meshUvs().data() + q * 12;
        EXPECT_FLOAT_EQ(uv[0], static_cast<float>(src.x / 110));
        EXPECT_FLOAT_EQ(uv[9], static_cast<float>((src.y + src.height) / 110));
    }
    // Taps: the strips are taken by blockers (layer 6), the opening passes.
    Node* blockerLayer = &s.layer(LayerConfig::VERSION_POPUP);
    // Looks for a hit inside the blockers' layer, so a hit on another node does not count as
    // blocked.
    const auto blocked = [&](double x, double y) {
        Node* hit = s.scene.renderer.hitTest(x, y);
        return hit && blockerLayer->contains(*hit);
    };
    // One point in each strip, left, top, right and bottom, and then the centre of the opening.
    EXPECT_TRUE(blocked(50, 240));
    EXPECT_TRUE(blocked(200, 20));
    EXPECT_TRUE(blocked(500, 400));
    EXPECT_TRUE(blocked(200, 300));
    EXPECT_FALSE(blocked(200, 100));
    // False is the value that switches the blockers off.
    s.spotlight->_disableButtonArea(false);
    EXPECT_FALSE(blocked(50, 240));
    // Hiding takes both out of the layers.
    s.spotlight->_activate(false);
    EXPECT_EQ(s.layer(0).numChildren(), 0u);
    EXPECT_EQ(blockerLayer->numChildren(), 0u);
}

// The frame count depends on the gap and the speed, not on the direction: 0 to 0.6 and back both
// take 34 frames. A larger speed number means a slower fade, 34 frames at 15 against 13 at 6. With
// no gap the signal comes on the first frame.
TEST(TutorialViewPortManager, AlphaSignalFiresOnceOnTheExpectedFrame) {
    struct Case {
        double from, to, speed;
        int frame;
    };
    for (const Case c : {Case{0, 0.6, 15, 34}, Case{0.6, 0, 15, 34}, Case{0, 0.5, 15, 31}, Case{0.2, 0.6, 15, 28},
                         Case{0.6, 0, 6, 13}, Case{0.3, 0.3, 15, 1}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Spotlight s;
        s.spotlight->_setViewPort(10, 10);
        s.spotlight->_setPosition(5, 5);
        int fired = 0;
        int at = 0;
        s.spotlight->SIGNAL_ALPHA_COMPLETED.add([&] { ++fired; });
        s.spotlight->_setStartAlpha(c.from);
        s.spotlight->_setEndAlpha(c.to, c.speed);
        s.spotlight->_activate(true);
        // Runs on to 60 frames, past the slowest case, to show that the signal does not repeat.
        for (int f = 1; f <= 60; ++f) {
            s.frame();
            if (fired && !at) at = f;
        }
        EXPECT_EQ(at, c.frame);
        EXPECT_EQ(fired, 1);
        // The fade is already at its target, so setting the same target again brings the second
        // signal on the very next frame.
        s.spotlight->_setEndAlpha(c.to, c.speed);  // re-arms
        s.frame();
        EXPECT_EQ(fired, 2);
    }
}

// The flag describes the area left open for taps. True opens the whole screen and nothing is hit;
// false shrinks the opening to one pixel in the top left corner, so (0.5, 0.5) is free and the
// rest is blocked.
TEST(ButtonAreaInvisibleScale4Advanced, FullScreenOrOnePixel) {
    Spotlight s;
    ButtonAreaInvisibleScale4Advanced area(s.gui);
    area._activated(true);
    const auto blocked = [&](double x, double y) { return s.scene.renderer.hitTest(x, y) != nullptr; };
    area._setClicableAreaFullScreen(true);
    EXPECT_FALSE(blocked(400, 240));
    EXPECT_FALSE(blocked(5, 5));
    area._setClicableAreaFullScreen(false);
    EXPECT_TRUE(blocked(400, 240));
    EXPECT_TRUE(blocked(799, 479));
    EXPECT_FALSE(blocked(0.5, 0.5));
    // A strip under one pixel wide is cut to nothing.
    area._setClickableRec(std::make_shared<Rect>(Rect{0.5, 0, 799.7, 480}));
    EXPECT_FALSE(blocked(0.2, 240));
    EXPECT_FALSE(blocked(799.9, 240));
    area._activated(false);
}
