/*
 * Checks which node a point hits and which pointer events that node then hears. The hit tests
 * build a small tree, ask the renderer for the node under a viewport point and compare its name.
 * The signal tests attach a renderer to a headless runtime's stage, feed in pointer input, step a
 * frame and compare the order in which listeners were called. The tests own the nodes and the tree
 * only refers to them, so a square can be hit only as long as its pointer is kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "platform/runtime/HeadlessRuntime.h"

using namespace morvi::platform;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// A tappable square of size x size centred on (x, y), under parent.
std::unique_ptr<Node> square(Node& parent, const std::shared_ptr<Texture>& t, double x, double y, double size,
                             const char* name) {
    auto n = std::make_unique<Node>(name);
    n->texture(t);
    // Scaling by the texture's display size makes the square cover the asked size whatever the
    // picture: 70 over a picture 30 wide gives a scale of about 2.33.
    n->scaleX(size / t->displayWidth());
    n->scaleY(size / t->displayHeight());
    n->x(x);
    n->y(y);
    n->mouseEnabled(true);
    // Adding puts a node on top of its siblings, so of two overlapping squares the one made later
    // is in front.
    parent.addChild(*n);
    return n;
}

std::string nameAt(Renderer& r, double x, double y) {
    Node* n = r.hitTest(x, y);
    // A miss becomes a dash, so hits and misses compare as plain strings.
    return n ? n->name() : "-";
}

}  // namespace

TEST(HitTest, TheFrontMostActiveVisibleNodeTakesTheTapWhateverItsAlpha) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(30, 30));
    auto back = square(s.renderer.root(), t, 50, 50, 70, "back");
    auto front = square(s.renderer.root(), t, 60, 50, 70, "front");
    // The back square spans x 15 to 85 and the front one 25 to 95, so 60 lies in both and 20 only
    // in the back one.
    EXPECT_EQ(nameAt(s.renderer, 60, 50), "front");
    EXPECT_EQ(nameAt(s.renderer, 20, 50), "back");
    // The edge of a 70 wide rectangle lies 35 from its centre.
    EXPECT_EQ(nameAt(s.renderer, 60 + 34, 50), "front");
    EXPECT_EQ(nameAt(s.renderer, 60 + 36, 50), "-");

    struct Case {
        const char* what;
        std::function<void(Node&)> apply;
        const char* taker;
    };
    const Case cases[] = {
        {"alpha 0 still takes taps", [](Node& n) { n.alpha(0); }, "front"},
        {"inactive takes none", [](Node& n) { n.active(false); }, "back"},
        {"invisible takes none", [](Node& n) { n.visible(false); }, "back"},
        {"not mouse-enabled lets the tap through", [](Node& n) { n.mouseEnabled(false); }, "back"},
        {"zero scale has no area", [](Node& n) { n.scaleX(0); }, "back"},
        {"a mirrored area is still the picture's", [](Node& n) { n.scaleX(-n.scaleX()); }, "front"},
        {"moved to the back", [](Node& n) { n.moveToBack(); }, "back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto again = square(s.renderer.root(), t, 60, 50, 70, "front");
        // The new square is on top already, but the one from the round before must go: left below,
        // it would take the taps that the cases expect to reach the back square.
        front.reset();
        c.apply(*again);
        EXPECT_EQ(nameAt(s.renderer, 60, 50), c.taker);
        front = std::move(again);
    }
}

TEST(HitTest, TapFlagsOfTheNodeAndOfItsParents) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(10, 10));
    Node layer("layer"), inner("inner");
    s.renderer.root().addChild(layer);
    layer.addChild(inner);
    auto child = square(inner, t, 50, 50, 20, "child");
    EXPECT_EQ(nameAt(s.renderer, 50, 50), "child");
    // The block reaches through inner, which still allows its own children: a node takes a tap
    // only if every ancestor lets its children take them.
    layer.mouseChildren(false);  // a layer whose children take no taps
    EXPECT_EQ(nameAt(s.renderer, 50, 50), "-");
    layer.mouseEnabled(true);  // the layer itself has no area
    EXPECT_EQ(nameAt(s.renderer, 50, 50), "-");
    layer.mouseChildren(true);
    inner.mouseChildren(false);
    inner.mouseEnabled(true);
    // With its children shut out, inner can answer only for itself, and having no texture it needs
    // this rectangle to have an area at all.
    inner.hitArea(Rect{0, 0, 100, 100});  // an invisible tap area
    EXPECT_EQ(nameAt(s.renderer, 50, 50), "inner");
    EXPECT_EQ(nameAt(s.renderer, 150, 50), "-");
    inner.mouseChildren(true);  // children lie above their parent's own area
    EXPECT_EQ(nameAt(s.renderer, 50, 50), "child");
    // The child spans 40 to 60, so this point misses it and falls to the parent's area of 0 to
    // 100.
    EXPECT_EQ(nameAt(s.renderer, 80, 80), "inner");
    inner.active(false);  // an inactive node and its children take none
    EXPECT_EQ(nameAt(s.renderer, 50, 50), "-");
}

TEST(HitTest, FollowsTheCameraAndTheClip) {
    NullScene s;  // viewport 200 x 100
    auto t = s.renderer.textures().createTexture("t", solidPicture(10, 10));
    Node group("group");
    s.renderer.root().addChild(group);
    auto n = square(group, t, 10, 10, 10, "n");  // world 5..15
    Camera camera;
    camera.zoom(2);
    camera.node().x(50);  // world (50, 25) at the viewport centre
    camera.node().y(25);
    s.renderer.setCamera(&camera);
    // World (10, 10) is viewport ((10 - 50) * 2 + 100, (10 - 25) * 2 + 50) = (20, 20).
    EXPECT_EQ(nameAt(s.renderer, 20, 20), "n");
    // Viewport (10, 10) is world ((10 - 100) / 2 + 50, (10 - 50) / 2 + 25) = (5, 5), the very
    // corner of the square, which still counts; (8, 8) is world (4, 4), just outside.
    EXPECT_EQ(nameAt(s.renderer, 10, 10), "n");
    EXPECT_EQ(nameAt(s.renderer, 8, 8), "-");
    group.clipRect(Rect{0, 0, 10, 10});  // cuts the square at world 10
    // Viewport 15 is world 7.5, inside square and clip; 25 is world 12.5, still on the square but
    // past the clip.
    EXPECT_EQ(nameAt(s.renderer, 15, 15), "n");
    EXPECT_EQ(nameAt(s.renderer, 25, 25), "-");
    // Group and mask are compared by bits: 2 shares none with mask 1, so the camera does not see
    // the group and it takes no taps.
    group.cameraGroup(2);
    camera.mask(1);
    EXPECT_EQ(nameAt(s.renderer, 15, 15), "-");
    // Mask 3 lets the group in again, so the miss that follows is due to the inactive camera
    // alone.
    camera.mask(3);
    camera.active(false);
    EXPECT_EQ(nameAt(s.renderer, 15, 15), "-");
}

TEST(HitTest, MeshTakesTapsOnItsTrianglesOnly) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(10, 10));
    Node m("mesh");
    // One triangle with corners (0, 0), (40, 0) and (0, 40), so a point is inside while x + y
    // stays below 40: 10 + 10 is, 30 + 30 is not, although both lie in the 40 x 40 box around it.
    m.mesh(t, {0, 0, 40, 0, 0, 40}, {0, 0, 1, 0, 0, 1});
    m.mouseEnabled(true);
    s.renderer.root().addChild(m);
    EXPECT_EQ(nameAt(s.renderer, 10, 10), "mesh");
    EXPECT_EQ(nameAt(s.renderer, 30, 30), "-");
}

TEST(NodeSignals, NodeSignalsHearAnEventBeforeTheStageListeners) {
    HeadlessRuntime rt;  // 1140 x 720
    NullRenderer renderer(rt.stage());
    renderer.start(RendererConfig{});
    auto t = renderer.textures().createTexture("t", solidPicture(30, 30));
    auto button = square(renderer.root(), t, 100, 100, 60, "button");
    std::vector<std::string> heard;
    auto note = [&heard](const char* what) {
        return [&heard, what](const NodeMouseEvent& e) {
            // The cast cuts the fraction off, so a local x of 7.5 is noted as 7.
            heard.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.localX)) + "," +
                            std::to_string(static_cast<int>(e.localY)));
        };
    };
    button->mouseDown().add(note("down"));
    button->mouseUp().add(note("up"));
    button->mouseClick().add(note("click"));
    button->mouseOver().add(note("over"));
    button->mouseOut().add(note("out"));
    rt.stage().events(StageEvent::MOUSE_DOWN).add([&](const StageEvent&) { heard.push_back("stage down"); });
    rt.stage().events(StageEvent::MOUSE_UP).add([&](const StageEvent&) { heard.push_back("stage up"); });

    rt.pointerDown(115, 100);  // local x: 15 stage pixels over half the texture scale 2 = 7.5
    rt.pointerUp(100, 100);
    rt.step();
    // The press is the first the button knows of the pointer, so "over" comes before "down". On
    // release the node hears both "up" and "click" before the stage hears anything.
    EXPECT_EQ(heard, (std::vector<std::string>{"over 7,0", "down 7,0", "stage down", "up 0,0", "click 0,0",
                                               "stage up"}));
    heard.clear();
    rt.pointerDown(100, 100);
    rt.pointerMove(300, 100);
    rt.pointerUp(300, 100);  // released elsewhere: no click
    rt.step();
    // The pointer was already on the button, so no second "over" comes. Leaving it gives local x
    // (300 - 100) / 2 = 100, and the release off the button reaches only the stage.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0,0", "stage down", "out 100,0", "stage up"}));
}

TEST(NodeSignals, ClickNeedsDownAndUpOnTheSameNode) {
    HeadlessRuntime rt;
    NullRenderer renderer(rt.stage());
    renderer.start(RendererConfig{});
    auto t = renderer.textures().createTexture("t", solidPicture(10, 10));
    auto a = square(renderer.root(), t, 50, 50, 20, "a");
    auto b = square(renderer.root(), t, 150, 50, 20, "b");
    std::vector<std::string> heard;
    for (Node* n : {a.get(), b.get()}) {
        n->mouseUp().add([&heard, n](const NodeMouseEvent&) { heard.push_back(n->name() + " up"); });
        n->mouseClick().add([&heard, n](const NodeMouseEvent&) { heard.push_back(n->name() + " click"); });
    }
    rt.pointerDown(50, 50);
    rt.pointerUp(150, 50);  // pressed on a, released on b: b's release counts, nobody clicks
    rt.pointerDown(150, 50);
    rt.pointerUp(150, 50);
    rt.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"b up", "b up", "b click"}));
}

TEST(NodeSignals, ANodeMayDestroyItselfInItsOwnHandler) {
    HeadlessRuntime rt;
    NullRenderer renderer(rt.stage());
    renderer.start(RendererConfig{});
    auto t = renderer.textures().createTexture("t", solidPicture(10, 10));
    auto doomed = square(renderer.root(), t, 50, 50, 20, "doomed");
    int clicks = 0, stageDowns = 0;
    doomed->mouseClick().add([&](const NodeMouseEvent&) { ++clicks; });
    // The handler frees the node that is being told. The stage listener must still hear the same
    // press, and the release at the same spot finds no node left to click.
    doomed->mouseDown().add([&](const NodeMouseEvent&) { doomed.reset(); });
    rt.stage().events(StageEvent::MOUSE_DOWN).add([&](const StageEvent&) { ++stageDowns; });
    rt.pointerDown(50, 50);
    rt.pointerUp(50, 50);
    rt.step();
    // Run once more after the node's death, as a reference kept to the node under the pointer
    // would be used here.
    renderer.update();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(renderer.root().numChildren(), 0u);
    EXPECT_EQ(stageDowns, 1);
    EXPECT_EQ(clicks, 0);
}

TEST(NodeSignals, UpdateTellsOverAndOutWhenANodeMovesUnderAStillPointer) {
    HeadlessRuntime rt;
    NullRenderer renderer(rt.stage());
    renderer.start(RendererConfig{});
    auto t = renderer.textures().createTexture("t", solidPicture(10, 10));
    auto n = square(renderer.root(), t, 50, 50, 20, "n");
    std::vector<std::string> heard;
    n->mouseOver().add([&](const NodeMouseEvent&) { heard.push_back("over"); });
    n->mouseOut().add([&](const NodeMouseEvent&) { heard.push_back("out"); });
    // Parks the pointer where no node is: the square spans x 40 to 60.
    rt.pointerMove(200, 50);
    rt.step();
    renderer.update();
    EXPECT_TRUE(heard.empty());
    n->x(200);
    // The square now spans 190 to 210 and slides under the resting pointer. The first update tells
    // "over"; the second must not repeat it.
    renderer.update();
    renderer.update();
    n->visible(false);
    renderer.update();
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "out"}));
}
