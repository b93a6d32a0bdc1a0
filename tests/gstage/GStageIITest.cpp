/*
 * Checks the stage as a whole: its start-up, its six layers, its camera and the order of work in
 * one update. The start object starts the renderer, builds the stage, runs the font callback and
 * then signals ready. Nodes go into the layer named by their own index, and the camera turns stage
 * offset and zoom into viewport pixels. An update passes through animations, sheets, tweens and
 * timeouts in that order, unless the stage is paused or hidden. Probes are test animations that
 * also give access to the stage's managers.
 */
#include "gstage/GStageII.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gstage/SheetManager.h"
#include "gstage/TimeOutManager.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::gstage {
namespace {

using test::Probe;
using test::StageFixture;

// Where the renderer draws a node's origin, in viewport pixels.
std::pair<double, double> drawnAt(platform::Renderer& r, const platform::Node& n) {
    // Read from right to left: the world transform takes the node's origin to the stage, then the
    // view transform takes it to the viewport.
    const platform::Affine m = r.viewTransform() * n.worldTransform();
    return {m.applyX(0, 0), m.applyY(0, 0)};
}

// Index 0 is the bottom of the stack, so the lists compared below read from back to front.
std::vector<platform::Node*> childrenOf(const platform::Node& n) {
    std::vector<platform::Node*> out;
    for (std::size_t i = 0; i < n.numChildren(); ++i) out.push_back(n.getChildAt(i));
    return out;
}

TEST(GStageStart, BuildsTheStageThenTheFontsThenReportsReady) {
    // Declared first, and so destroyed last, because the hub, the renderer and the start object
    // are built on it.
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub(&runtime.stage());
    platform::NullRenderer renderer(runtime.stage());
    std::string log;
    // The font callback is an argument of the constructor of start, so it reaches the object
    // through this pointer, which is filled in before _init runs.
    GStageStart* startPtr = nullptr;
    GStageStart start(renderer, runtime, hub, [&](bool advanced) {
        log += std::string("fonts(") + (advanced ? "advanced" : "plain") + ")";
        if (startPtr->_gStageInGame() == nullptr) log += " before the stage is kept,";
    });
    startPtr = &start;
    start.SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.add([&] {
        log += start._gStageInGame() ? "ready with the stage" : "ready without a stage";
    });
    EXPECT_EQ(start._gStageInGame(), nullptr);
    start._init(760, 530);
    // The font callback runs inside _init while the stage getter still gives null, so font code
    // cannot fetch the stage there. By the time of the ready signal the getter works.
    EXPECT_EQ(log, "fonts(advanced) before the stage is kept,ready with the stage");

    GStageII& stage = *start._gStageInGame();
    EXPECT_EQ(renderer.config().viewport, (platform::IntRect{0, 0, 760, 530}));
    EXPECT_EQ(renderer.root().getChildAt(0), &stage._rootNode());
    EXPECT_EQ(renderer.camera(), &stage._getCameraController());
    // A start object builds one stage; a second call throws instead of replacing it.
    EXPECT_THROW(start._init(760, 530), platform::IllegalOperationError);
    hub._dispose();
}

TEST(GStageStart, ARendererThatCannotStartStopsTheStartUp) {
    struct Broken : platform::Renderer {
        using Renderer::Renderer;
        // A false return is how a renderer refuses to start. _init then returns without throwing,
        // so a caller learns of it by the missing ready signal and the null stage.
        bool o_start(std::string& error) override {
            error = "no GPU here";
            return false;
        }
        void o_draw(const platform::DrawList&) override {}
    };
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub(&runtime.stage());
    Broken renderer(runtime.stage());
    GStageStart start(renderer, runtime, hub);
    bool ready = false;
    start.SIGNAL_PLEXO_GSTAGE_GFONTS_INICIALIZED.add([&] { ready = true; });
    start._init(760, 480);
    EXPECT_FALSE(ready);
    EXPECT_EQ(start._gStageInGame(), nullptr);
    EXPECT_EQ(renderer.root().numChildren(), 0u);
    hub._dispose();
}

TEST(GStageII, SixLayersUnderTheRootOnlyLayersZeroAndFourOfferTaps) {
    StageFixture f;
    platform::Node& root = f.stage()._rootNode();
    EXPECT_EQ(root.name(), "gStageNode");
    EXPECT_EQ(root.cameraGroup(), 1u);
    EXPECT_FALSE(root.mouseEnabled());
    platform::Camera& camera = f.stage()._getCameraController();
    EXPECT_EQ(camera.node().name(), "gStageCamera");
    EXPECT_EQ(camera.mask(), 1u);
    EXPECT_EQ(camera.zoom(), 1);
    ASSERT_EQ(root.numChildren(), 6u);
    // A layer is never a tap target itself; it just lets taps through to its children or not. In
    // layers 1, 2, 3 and 5 a node gets no tap even with its own mouseEnabled on.
    const bool taps[6] = {true, false, false, false, true, false};
    for (std::int32_t i = 0; i < 6; ++i) {
        auto* layer = dynamic_cast<Layer*>(root.getChildAt(static_cast<std::size_t>(i)));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->_depthIndex, i);
        EXPECT_EQ(layer->_type, Layer::TOP);
        EXPECT_FALSE(layer->mouseEnabled());
        EXPECT_EQ(layer->mouseChildren(), taps[i]) << "layer " << i;
    }
    EXPECT_EQ(LayerDepthConfiguration::_getGuiLayerIndex(), LayerDepthConfiguration::BUTTON_AREA);
}

// A node's layer index is looked up afresh in each add and remove, so it has to hold the same
// value in both.
TEST(LayerManager, AddingAgainBringsToTheTopAndRemovingWhatIsNotThereDoesNothing) {
    LayerManager m(LayerDepthConfiguration::_getLayers());
    platform::Node container;
    m._init(container);
    GSpriteGstage a, b, c, stray;
    for (GSpriteGstage* s : {&a, &b, &c}) s->_layerIndex(LayerDepthConfiguration::GRAPHICS);
    m._addChild(a);
    m._addChild(b);
    // The second add moves a to the end of the layer; it does not appear twice.
    m._addChild(a);
    Layer& graphics = m.layer(2);
    EXPECT_EQ(childrenOf(graphics), (std::vector<platform::Node*>{&b, &a}));
    m._addChildBack(c);
    EXPECT_EQ(childrenOf(graphics), (std::vector<platform::Node*>{&c, &b, &a}));

    stray._layerIndex(2);
    // The index is valid and the node is simply not in that layer, which is tolerated. An index
    // outside the layers is not, as the loop at the end shows.
    EXPECT_NO_THROW(m._removeChild(stray));
    // Moved to another layer index after it was added: not found there, stays.
    b._layerIndex(LayerDepthConfiguration::CUSTOM_GRAPHICS);
    m._removeChild(b);
    EXPECT_EQ(b.parent(), &graphics);
    // With the old index back, the same call finds the node.
    b._layerIndex(2);
    m._removeChild(b);
    EXPECT_EQ(childrenOf(graphics), (std::vector<platform::Node*>{&c, &a}));

    // The values just outside the valid range of 0 to 5.
    for (std::int32_t bad : {-1, 6}) {
        stray._layerIndex(bad);
        EXPECT_THROW(m._addChild(stray), platform::IllegalOperationError);
        EXPECT_THROW(m._addChildBack(stray), platform::IllegalOperationError);
        EXPECT_THROW(m._removeChild(stray), platform::IllegalOperationError);
    }
}

TEST(LayerManager, SlotsFollowTheDepthIndexWhateverTheOrderOfTheList) {
    std::vector<std::unique_ptr<Layer>> layers;
    for (std::int32_t i : {3, 0, 5, 1, 4, 2}) layers.push_back(std::make_unique<Layer>(Layer::TOP, i));
    // Taken before the list is moved away. The layer objects themselves stay put, so the pointer
    // can be compared afterwards; the third entry has depth index 5.
    Layer* five = layers[2].get();
    LayerManager m(std::move(layers));
    platform::Node container;
    m._init(container);
    for (std::int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<Layer*>(container.getChildAt(static_cast<std::size_t>(i)))->_depthIndex, i);
    EXPECT_EQ(&m.layer(5), five);

    std::vector<std::unique_ptr<Layer>> twice;
    // Index 4 comes twice and 5 is missing. The constructor accepts the list and _init rejects it.
    for (std::int32_t i : {0, 1, 2, 3, 4, 4}) twice.push_back(std::make_unique<Layer>(Layer::TOP, i));
    LayerManager broken(std::move(twice));
    EXPECT_THROW(broken._init(container), platform::IllegalOperationError);
}

// The offset is added before the zoom is applied, so it counts in stage units. For the fourth case
// that gives (7 - 30) * 2 = -46 and (9 + 40) * 2 = 98.
TEST(GStageII, ANodeIsDrawnAtItsStagePointPlusTheOffsetTimesTheZoom) {
    struct Case {
        std::int32_t x, y;
        double zoom;
        double sx, sy;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, 100, 50}, {20, -10, 1, 100, 50}, {0, 0, 0.5, 100, 50}, {-30, 40, 2, 7, 9}, {5, 5, 0.625, 760, 480},
    };
    for (const Case& c : cases) {
        StageFixture f(800, 480);
        GStageII& stage = f.stage();
        GSpriteGstage node;
        node._layerIndex(2);
        node.x(c.sx);
        node.y(c.sy);
        stage._addGraphics(node);
        // The zoom has to come before the position, because the camera takes it up with the next
        // position write.
        stage._zoom(c.zoom);
        stage._setPosition(c.x, c.y);
        const auto [px, py] = drawnAt(f.renderer, node);
        EXPECT_DOUBLE_EQ(px, (c.sx + c.x) * c.zoom) << c.x << "," << c.y << " zoom " << c.zoom;
        EXPECT_DOUBLE_EQ(py, (c.sy + c.y) * c.zoom) << c.x << "," << c.y << " zoom " << c.zoom;
        stage._removeGraphics(node);
    }
}

// The camera centre is half the stage size over the zoom, minus the offset, worked out per axis
// when that axis is written. Code that changes zoom or size must write both positions afterwards.
TEST(GStageII, ZoomAndSizeMoveTheCameraOnlyAtTheNextPositionWrite) {
    StageFixture f(800, 480);
    GStageII& stage = f.stage();
    platform::Node& cam = stage._getCameraController().node();
    EXPECT_EQ(cam.x(), 400);
    EXPECT_EQ(cam.y(), 240);
    stage._zoom(0.5);
    EXPECT_EQ(cam.x(), 400);
    // Writing the offset it already has still recomputes the centre: 800 / 2 / 0.5 - 0 = 800.
    stage.x(0);
    EXPECT_EQ(cam.x(), 800);
    EXPECT_EQ(cam.y(), 240) << "y waits for its own write";
    stage._heightGstage(600);
    EXPECT_EQ(stage._heightGstage(), 600);
    EXPECT_EQ(cam.y(), 240);
    stage.y(10);
    // This one write takes up the new height and the earlier zoom together: 600 - 10 = 590.
    EXPECT_EQ(cam.y(), 600 / 2 / 0.5 - 10);
    EXPECT_EQ(stage.x(), 0);
    EXPECT_EQ(stage.y(), 10);
}

TEST(GStageII, EveryPositionWriteReportsTheOffsetToTheAnimations) {
    struct Listener : ITweenCameraOffset {
        std::vector<std::pair<double, double>> got;
        void _setCameraOffset(double x, double y) override { got.emplace_back(x, y); }
    };
    StageFixture f;
    Listener l;
    Probe p;
    p._m_animationManager->_registerTweenCameraOffset(&l);
    f.stage()._setPosition(3, 4);
    f.stage().x(7);
    f.stage().y(-2);
    // A write to one axis reports the full pair, with the other axis as it was. _setPosition
    // reports once, so listeners never see a half-changed offset.
    EXPECT_EQ(l.got, (std::vector<std::pair<double, double>>{{3, 4}, {7, 4}, {7, -2}}));
    EXPECT_EQ(p._m_animationManager->_cameraOffsetX(), 7);
}

TEST(GStageII, ThePointerIsTheHubsMinusTheOffset) {
    StageFixture f;
    f.runtime.pointerMove(300, 200);
    f.runtime.step();
    // Set after the pointer has moved, so the offset is taken off on reading: 300 - 10 = 290 and
    // 200 + 5 = 205.
    f.stage()._setPosition(10, -5);
    EXPECT_EQ(f.stage().mouseX(), 290);
    EXPECT_EQ(f.stage().mouseY(), 205);
}

// An animation that starts one of each kind of stage work in its _init and
// logs when each one lands.
struct EveryKind {
    Probe older{"A"};
    Probe newer{"B"};
    std::string log;
    GSpriteGstage* sprite = nullptr;

    // The probes receive the address of log before log is constructed, so their constructors may
    // keep it but not write through it. The handlers capture this, so the object must not be
    // copied or moved.
    explicit EveryKind(StageFixture& f) : older("A", &log), newer("B", &log) {
        auto texture = f.texture("t");
        // Runs while the animation is being added, so the work is already waiting before the first
        // update. The texture is captured by value to keep it alive until then.
        older.onInit = [this, texture](Probe& p) {
            BasicSheet* sheet = p._m_sheet->_getObject(2, {});
            sheet->_setCallBackOnEnd([this] { log += "sheet,"; });
            sprite = p._m_sprite->_getObject(3, texture);
            p._m_layer->_addChild(*sprite);
            // One update long, so x reaches 40 on the first update and the finish callback fires
            // there.
            auto tween = p._m_tween->_getGTween(sprite, 1, true);
            tween->_activatedXY(40, 0);
            tween->_callBackTweenFinishOnce([this] { log += "tween,"; });
            // A delay of 0 means the next update, not at once.
            p._m_timeOut->_addTimeOut(0, [this] { log += "timeout,"; });
        };
        f.stage()._addAmimation(&older);
        f.stage()._addAmimation(&newer);
        // Drops what was logged while adding, so the tests see just what an update writes.
        log.clear();
    }
};

// B was added last and runs first. The work that A started lands later in the same update, in the
// fixed order of its kinds.
TEST(GStageII, AnUpdateRunsAnimationsNewestFirstThenSheetsTweensAndTimeouts) {
    StageFixture f;
    EveryKind k(f);
    f.stage()._update();
    EXPECT_EQ(k.log, "B,A,sheet,tween,timeout,");
    EXPECT_EQ(k.sprite->x(), 40);
}

TEST(GStageII, WhilePausedOrHiddenNothingAdvances) {
    StageFixture f;
    EveryKind k(f);
    // Removal just flags the animation; the list is tidied by an update that really runs. That is
    // why the count is still 2 during the pause and 1 after the stage is shown again.
    f.stage()._removeAmimation(&k.newer);
    f.stage()._setPause(true);
    for (int i = 0; i < 3; ++i) f.stage()._update();
    EXPECT_EQ(k.log, "");
    EXPECT_EQ(k.sprite->x(), 0);
    // The flagged animation stays linked through the pause.
    Probe p;
    EXPECT_EQ(p._m_animationManager->count(), 2);

    // Hidden: the camera draws and taps nothing; shown again, it runs even though it was paused before.
    f.stage()._visible(false);
    f.renderer.render();
    EXPECT_TRUE(f.renderer.lastFrame().vertices().empty());
    EXPECT_EQ(f.renderer.hitTest(100, 100), nullptr);
    // Hiding stops updates just as the pause does.
    f.stage()._update();
    EXPECT_EQ(k.log, "");
    f.stage()._visible(true);
    f.stage()._update();
    // B is missing: the flagged animation is unlinked without getting another turn.
    EXPECT_EQ(k.log, "A,sheet,tween,timeout,");
    EXPECT_EQ(p._m_animationManager->count(), 1);
    f.renderer.render();
    EXPECT_FALSE(f.renderer.lastFrame().vertices().empty());
}

// Three nodes that could take a tap are stacked in layers 0, 4 and 5. The layer's setting decides
// which of them gets it, not just the drawing order.
TEST(GStageII, ATapOnAFlyingShotReachesTheTapAreaBelowIt) {
    StageFixture f;
    GStageII& stage = f.stage();
    std::vector<std::string> clicks;
    // Hears the stage's own click signal, which carries the user data of the tap area.
    stage._signalClickOnStage().add([&](const UserData& d) { clicks.push_back(d.as<std::string>("none")); });
    Probe p;
    GuiButton* area = p._m_button->_addRectangle(std::string("fish"), 70, 70);
    area->x(200);
    area->y(150);
    // A shot over it in layer 5, which would take the tap if its layer let it.
    GSpriteGstage* shot = p._m_sprite->_getObject(LayerDepthConfiguration::CUSTOM_GRAPHICS, f.texture("shot", 60, 60));
    shot->x(200);
    shot->y(150);
    shot->mouseEnabled(true);
    stage._addGraphics(*shot);
    // Layer 0 takes taps too, below everything.
    GSpriteGstage* floor = p._m_sprite->_getObject(LayerDepthConfiguration::BACKGROUND_BUTTON, f.texture("floor", 800, 480));
    // Centred at 400, 240, its 800 x 480 picture spans x 0 to 800 and y 0 to 480, so it lies under
    // the tap area as well.
    floor->x(400);
    floor->y(240);
    floor->mouseEnabled(true);
    stage._addGraphics(*floor);

    EXPECT_EQ(f.renderer.hitTest(200, 150), area);
    f.tap(200, 150);
    EXPECT_EQ(clicks, std::vector<std::string>{"fish"});
    // 400, 400 is outside the tap area, which spans x 165 to 235 and y 115 to 185. The floor takes
    // this tap, and the count of clicks stays at one.
    EXPECT_EQ(f.renderer.hitTest(400, 400), floor);
    f.tap(400, 400);
    EXPECT_EQ(clicks.size(), 1u) << "only tap areas click on the stage";
}

}  // namespace
}  // namespace morvi::gstage
