/*
 * Checks the parts that popups are made of, from the popup base and its fades to the dimmed
 * background and the tap areas, within a real layer tree on a headless runtime. Gui hangs the tree
 * under a null renderer; tests add widgets to its layers, tap through the runtime and read signals
 * and node properties. Runtime steps drive a shown popup, while the separate fade-out and
 * highlight components are updated by direct calls. Stage size and zoom are static, and each Gui
 * sets them again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonAreaInvisible.h"
#include "gui/ClickOnSamePlace.h"
#include "gui/FadeInComponent.h"
#include "gui/FadeOutComponent.h"
#include "gui/FullScreenButton.h"
#include "gui/GUIManager.h"
#include "gui/HightlightComponent.h"
#include "gui/LayerConfig.h"
#include "gui/PopUpAbstract.h"
#include "gui/StaticManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/GuiWorld.h"

namespace morvi::gui {
namespace {

using config::BitmapkontextNames;
using foundation::Constants;
using platform::test::solidPicture;

// An 800 x 480 GUI at zoom 1 on a started null renderer, with the pictures
// the kit draws in the texture database.
struct Gui {
    // Order matters: the hub and the renderer are built on the runtime's stage, and the GUI
    // manager takes the address of root, so both must be built first and destroyed last.
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    platform::NullRenderer renderer{runtime.stage()};
    GSpriteGUI root;
    GUIManager gui{LayerConfig::__DEPTH, LayerConfig::_getLayerId(), &root};

    Gui() {
        testsupport::GuiWorld::pools();
        Constants::_STAGE_WIDTH = 800;
        Constants::_STAGE_HEIGHT = 480;
        Constants::_CAMERA_ZOOM = 1;
        runtime.stage().setSize(800, 480);
        renderer.start(platform::RendererConfig{});
        auto db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        const std::pair<const char*, std::int32_t*> pictures[] = {{"plain50x50", &BitmapkontextNames::plain50x50},
                                                                  {"blackBgbig", &BitmapkontextNames::blackBgbig},
                                                                  {"glowIn", &BitmapkontextNames::glowIn}};
        // The ids are counted here instead of being taken from _addTexture, so this relies on a
        // new database numbering its textures 0, 1, 2 in the order they are added.
        std::int32_t id = 0;
        for (const auto& [name, slot] : pictures) {
            db->_addTexture(name, renderer.textures().createTexture(name, solidPicture(50, 50)));
            *slot = id++;
        }
        config::GraphicsDatabase::_setDatabase(db);
        renderer.root().addChild(root);
    }
    ~Gui() {
        // Runs before any member is destroyed, so the hub is disposed while the runtime's stage
        // still exists.
        hub._dispose();
    }
    // Finds a layer by the place of its id in the list, which works because root holds the layers
    // in that same order. The id must be in the list; an unknown one gives an index just past its
    // end.
    platform::Node& layer(std::int32_t id) {
        const auto ids = LayerConfig::_getLayerId();
        return *root.getChildAt(static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin()));
    }
    // Steps after the press and again after the release, so the two are handled in separate
    // updates.
    void tap(double x, double y) {
        runtime.pointerDown(x, y);
        runtime.step();
        runtime.pointerUp(x, y);
        runtime.step();
    }
};

// Logs its hooks with the shown flag each sees, and its updates.
class Probe : public PopUpAbstract {
public:
    using PopUpAbstract::PopUpAbstract;
    using PopUpAbstract::m_container;
    std::string log;
    int updates = 0;

protected:
    void o_activated() override {
        // The flag is read before the base hook runs. "on(false)" and "off(true)" therefore mean
        // that the flag changes only after the hook has been called.
        log += _getActivated() ? "on(true) " : "on(false) ";
        PopUpAbstract::o_activated();
    }
    void o_deactivated() override {
        log += _getActivated() ? "off(true) " : "off(false) ";
        PopUpAbstract::o_deactivated();
    }
    void o_update() override {
        ++updates;
        PopUpAbstract::o_update();
    }
};

TEST(PopUpAbstract, ShowsOnceInItsLayerAndUpdatesOnlyWhileShown) {
    Gui g;
    Probe p(g.gui, g.hub);
    p._activate(true);
    // Repeating a state must do nothing: one hook call in the log and, as the update count shows,
    // no second subscription.
    p._activate(true);
    EXPECT_EQ(p.log, "on(false) ");
    EXPECT_TRUE(p._getActivated());
    EXPECT_EQ(p.m_container->parent(), &g.layer(0));
    g.runtime.step(3);
    EXPECT_EQ(p.updates, 3) << "one subscription";
    p._activate(false);
    p._activate(false);
    EXPECT_EQ(p.log, "on(false) off(true) ");
    EXPECT_EQ(p.m_container->parent(), nullptr);
    g.runtime.step(2);
    EXPECT_EQ(p.updates, 3);
}

TEST(PopUpAbstract, ScaleInRunsThirtyOneUpdatesAboutTheBoxCentre) {
    Gui g;
    Probe p(g.gui, g.hub);
    GSpriteGUI& c = *p.m_container;
    int done = 0;
    p.SIGNAL_FADE_IN_COMPLETED.add([&] { ++done; });
    // Without _initFadeIn there is no node to scale, so the call leaves everything as it was.
    p._fadeIn();  // nothing to restart yet
    EXPECT_DOUBLE_EQ(c.scaleX(), 1);
    c.x(70);
    c.y(60);
    // The anchor of 0.5 in a 640 x 340 box puts the fixed point 320 and 170 pixels from the node's
    // corner.
    p._initFadeIn(&c, c.x(), c.y(), 640, 340, 0.5, 0.5);
    p._fadeIn();
    EXPECT_DOUBLE_EQ(c.scaleX(), 0.01);
    EXPECT_DOUBLE_EQ(c.x(), 70 + 320);
    p._activate(true);
    // The scale overshoots, peaks near 1.15 and settles back to 1. The first update draws the
    // start, scale 0.
    const std::pair<int, double> expected[] = {{1, 0}, {13, 1.0249}, {19, 1.1494}, {25, 1.0773}, {30, 1.0031}};
    int step = 0;
    for (const auto& [update, scale] : expected) {
        g.runtime.step(update - step);
        step = update;
        SCOPED_TRACE(update);
        EXPECT_NEAR(c.scaleX(), scale, 5e-5);
        EXPECT_DOUBLE_EQ(c.scaleY(), c.scaleX());
        // The corner moves so that the centre stays put: at scale 1.1494 x is 70 - 320 * 0.1494 =
        // 22.2. The expected scales are rounded to four places, which alone can shift x by 320 *
        // 0.00005 = 0.016, hence the wider tolerance.
        EXPECT_NEAR(c.x(), 70 + 320 * (1 - scale), 0.02);
        EXPECT_NEAR(c.y(), 60 + 170 * (1 - scale), 0.01);
    }
    EXPECT_EQ(done, 0);
    // Update 31 ends the run and sets the exact start values, so these checks need no tolerance.
    g.runtime.step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(c.scaleX(), 1);
    EXPECT_EQ(c.x(), 70);
    EXPECT_EQ(c.y(), 60);
    c.x(5);
    g.runtime.step(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(c.x(), 5) << "idle once done";
    // Each show that restarts it runs it again.
    p._fadeIn();
    g.runtime.step(31);
    EXPECT_EQ(done, 2);
}

TEST(FadeOutComponent, BrightensShrinksTowardsTheGoalAndEndsBackAtTheStart) {
    Gui g;
    // Borrowed from the sprite pool and handed back in the last line of the test.
    gstage::GSpriteElementary* n = StaticManager::_getSprite();
    FadeOutComponent f;
    int done = 0;
    f.SIGNAL_FADE_COMPLETED.add([&] { ++done; });
    f._setSettings(n, 100, 50, 200, 100, 0.5, 0.5);
    // Settings alone start nothing: the node is still at 0 and not at the given 100.
    f._update();  // idle
    EXPECT_EQ(n->x(), 0);
    f._moveTo(999, 999);
    f._fadeOut();  // the goal given before is lost
    f._update();
    EXPECT_DOUBLE_EQ(n->x(), 100);
    f._fadeOut();
    // The goal has to be set after _fadeOut(), which starts the fade again from its first step.
    f._moveTo(400, 250);
    for (int k = 0; k < 36; ++k) f._update();
    // The first update draws step 0, so 36 updates reach step 35 of 70. That gives u = 0.5 and t =
    // 0.125, and x is 100 + 0.875 * 300 = 362.5.
    const double u = 35.0 / 70, t = (1 - u) * (1 - u) * (1 - u);
    EXPECT_DOUBLE_EQ(n->scaleX(), t);
    EXPECT_DOUBLE_EQ(n->x(), 100 + (1 - t) * 300);
    EXPECT_DOUBLE_EQ(n->y(), 50 + (1 - t) * 200);
    EXPECT_DOUBLE_EQ(n->alpha(), 0.5);
    EXPECT_EQ(n->red(), 4);
    EXPECT_EQ(n->blue(), 4);
    // After 71 updates in all the last step is drawn. Scale and position return to their start
    // while the alpha stays 0, so the node doesn't flash up again at full size.
    for (int k = 0; k < 35; ++k) f._update();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(n->scaleX(), 1);
    EXPECT_EQ(n->x(), 100);
    EXPECT_EQ(n->alpha(), 0);
    f._update();
    EXPECT_EQ(done, 1);
    StaticManager::_setSprite(n);
}

TEST(HightlightComponent, PulsesUntilItsTimeAndLeavesColourOneAlphaOne) {
    Gui g;
    platform::Node a, b;
    HightlightComponent h(g.runtime, 0.5);
    h._addNode(&a);
    h._addNode(&b);
    a.alpha(0.3);
    h._showHighlight(1000);
    // The phase starts at 0 and grows by 0.1 per update, so the 16th draws sin(1.5). These direct
    // updates take no time off the 1000 ms.
    for (int k = 0; k < 16; ++k) h._update();
    EXPECT_NEAR(a.red(), 1 + std::sin(1.5) * 0.5, 1e-12);
    EXPECT_EQ(a.green(), a.red());
    EXPECT_EQ(b.blue(), a.red());
    EXPECT_EQ(a.alpha(), 1);
    // One millisecond past the end. The next update still moves the phase on to 1.6 but leaves the
    // colour at 1; once off, updates no longer move it, so the next pulse starts at 1.7.
    g.runtime.advanceTime(1001);
    h._update();
    EXPECT_EQ(a.red(), 1);
    EXPECT_EQ(b.alpha(), 1);
    h._update();  // off
    EXPECT_EQ(a.red(), 1);
    // The phase carries on; _stop ends a pulse at once.
    h._showHighlight(3600000);
    h._update();
    EXPECT_NEAR(a.red(), 1 + std::sin(1.7) * 0.5, 1e-12);
    h._stop();
    EXPECT_EQ(a.red(), 1);
    h._update();
    EXPECT_EQ(a.red(), 1);
}

TEST(BgPopUp, CoversTheScreenTakesTapsAndCentresItsGlow) {
    Gui g;
    // Set before the popup is built, because the size comes from the stage and the zoom: 800 * 1.5
    // = 1200.
    Constants::_CAMERA_ZOOM = 1.5;  // the screen is 1200 x 720 design pixels
    BgPopUp bg(LayerConfig::VERSION_POPUP);
    GSpriteGUI* root = bg._getGraphics();
    ASSERT_EQ(root->numChildren(), 2u);
    auto* black = static_cast<gstage::GSpriteElementary*>(root->getChildAt(0));
    auto* glow = static_cast<gstage::GSpriteElementary*>(root->getChildAt(1));
    EXPECT_DOUBLE_EQ(black->_width(), 1200);
    EXPECT_DOUBLE_EQ(black->_height(), 720);
    EXPECT_TRUE(black->mouseEnabled());
    EXPECT_DOUBLE_EQ(glow->blue(), 0xFF / 255.0);
    EXPECT_DOUBLE_EQ(glow->red(), 0x75 / 255.0);
    bg._ligthSize(1.3);
    // The glow is 1.3 times the screen and centred on it: x is (1200 - 1560) / 2 = -180, and y is
    // (720 - 936) / 2 = -108.
    EXPECT_DOUBLE_EQ(glow->_width(), 1560);
    EXPECT_DOUBLE_EQ(glow->x(), -180);
    EXPECT_DOUBLE_EQ(glow->y(), -108);
    bg._ligthEnabled(false);
    EXPECT_FALSE(glow->visible());
    // Nothing beneath the dim can be tapped.
    Constants::_CAMERA_ZOOM = 1;
    BgPopUp dim;
    g.gui._getLayer()._addChild(dim._getGraphics());
    ButtonAreaInvisible under;
    int clicks = 0;
    under.SIGNAL_CLICK.add([&](const gstage::UserData&) { ++clicks; });
    g.gui._getLayer()._addChild(under._getGraphics());
    g.tap(10, 10);
    EXPECT_EQ(clicks, 1) << "the tap area's layer lies above the dim's";
    // The layer is chosen by the node's id when it is added, so the area is taken out, given the
    // new id and added again. In the background layer it lies below the dim, which now takes the
    // tap.
    g.gui._getLayer()._removeChild(under._getGraphics());
    under._getGraphics()->_setLayerId(LayerConfig::SCREEN_MAIN_MENU_BACKGROUND);
    g.gui._getLayer()._addChild(under._getGraphics());
    g.tap(10, 10);
    EXPECT_EQ(clicks, 1);
    g.gui._getLayer()._removeChild(dim._getGraphics());
    g.gui._getLayer()._removeChild(under._getGraphics());
}

TEST(ButtonAreaInvisible, AClickCarriesTheUserDataOrNothing) {
    Gui g;
    ButtonAreaInvisible none;
    ButtonAreaInvisible seven(7, 50, 30);
    std::vector<std::string> got;
    const auto log = [&](const gstage::UserData& d) { got.push_back(d.has() ? std::to_string(d.as<int>()) : "-"); };
    none.SIGNAL_CLICK.add(log);
    seven.SIGNAL_CLICK.add(log);
    g.gui._getLayer()._addChild(none._getGraphics());
    g.gui._getLayer()._addChild(seven._getGraphics());
    // Moved to 300, the area spans 300 to 350: the tap at 320 hits it and the one at 360 misses.
    seven._getGraphics()->x(300);
    EXPECT_EQ(none._getGraphics()->getChildAt(0)->alpha(), 0);
    g.tap(100, 20);
    g.tap(320, 20);
    g.tap(360, 20);  // past seven's 50 pixels
    EXPECT_EQ(got, (std::vector<std::string>{"-", "7"}));
    seven._setUserData(nullptr);
    g.tap(320, 20);
    EXPECT_EQ(got.back(), "-");
    g.gui._getLayer()._removeChild(none._getGraphics());
    g.gui._getLayer()._removeChild(seven._getGraphics());
}

TEST(FullScreenButton, CoversTheScreenAtEveryZoomBeneathOtherTapAreas) {
    for (const double zoom : {1.0, 1.5, 0.75}) {
        SCOPED_TRACE(zoom);
        Gui g;
        // The button takes its size from the zoom when it is built, so the zoom is set first. At
        // 0.75 it must cover 600 x 360.
        Constants::_CAMERA_ZOOM = zoom;
        FullScreenButton full;
        const auto* area = static_cast<gstage::GSpriteElementary*>(full._getGraphics()->getChildAt(0));
        // The plain picture is 50 pixels square.
        EXPECT_DOUBLE_EQ(area->scaleX() * 50, static_cast<int>(800 * zoom));
        EXPECT_DOUBLE_EQ(area->scaleY() * 50, static_cast<int>(480 * zoom));
        Constants::_CAMERA_ZOOM = 1;
    }
    Gui g;
    FullScreenButton full;
    ButtonAreaInvisible area;
    int fullClicks = 0, areaClicks = 0;
    full.SIGNAL_CLICK.add([&] { ++fullClicks; });
    area.SIGNAL_CLICK.add([&](const gstage::UserData&) { ++areaClicks; });
    g.gui._getLayer()._addChild(area._getGraphics());
    // Added after the small area, yet the tap at 10, 10 goes to the area alone: the layers decide
    // who is on top, not the order of adding. The far corner is covered only by the full screen
    // button.
    g.gui._getLayer()._addChild(full._getGraphics());
    EXPECT_EQ(full._getGraphics()->parent(), &g.layer(LayerConfig::FOREGROUND));
    g.tap(10, 10);
    g.tap(790, 470);
    EXPECT_EQ(areaClicks, 1);
    EXPECT_EQ(fullClicks, 1);
    g.gui._getLayer()._removeChild(area._getGraphics());
    g.gui._getLayer()._removeChild(full._getGraphics());
}

TEST(ClickOnSamePlace, ATapIsNearOrQuick) {
    struct Case {
        int dx, dy;
        std::int64_t ms;
        bool tap;
    };
    // A tap is a release less than 5 pixels away or less than 100 ms later. Moving by 4, 2 is 4.47
    // pixels and counts even after 5 seconds; 4, 3 is exactly 5 pixels, so it counts at 99 ms but
    // not at 100.
    const Case cases[] = {{3, 0, 2000, true}, {200, 0, 50, true},  {5, 0, 100, false}, {4, 2, 5000, true},
                          {4, 3, 100, false}, {4, 3, 99, true},    {-4, -3, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " after " << c.ms);
        Gui g;
        ClickOnSamePlace click(g.hub, g.runtime);
        int taps = 0;
        click.SIGNAL_CLICK.add([&] { ++taps; });
        // The pointer is put in place and stepped before the press, so that the press is taken at
        // 100, 100.
        g.runtime.pointerMove(100, 100);
        g.runtime.step();
        const std::int64_t pressed = g.runtime.getTimer();
        click._mouseDown();
        g.runtime.pointerMove(100 + c.dx, 100 + c.dy);
        g.runtime.step();
        ASSERT_LE(g.runtime.getTimer(), pressed + c.ms);
        // The step above takes some time of its own. Only the rest is added here, so the release
        // comes exactly c.ms after the press, which the 99 and 100 ms cases need.
        g.runtime.advanceTime(pressed + c.ms - g.runtime.getTimer());
        click._mouseUp();
        click._mouseUp();  // judged against the same press
        EXPECT_EQ(taps, c.tap ? 2 : 0);
    }
}

}  // namespace
}  // namespace morvi::gui
