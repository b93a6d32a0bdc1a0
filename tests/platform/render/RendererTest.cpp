#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/render/PageCoverage.h"
#include "platform/render/TextureAtlas.h"

using namespace morvi::platform;
using morvi::platform::test::NullScene;
using morvi::platform::test::solidPicture;

namespace {

// A row of sprites under the root, drawn from the given textures.
struct Row {
    std::vector<std::unique_ptr<Node>> nodes;
    Node& add(Renderer& r, std::shared_ptr<Texture> t, double x = 0, double y = 0) {
        nodes.push_back(std::make_unique<Node>());
        nodes.back()->texture(std::move(t));
        nodes.back()->x(x);
        nodes.back()->y(y);
        r.root().addChild(*nodes.back());
        return *nodes.back();
    }
};

}  // namespace

TEST(Renderer, ConsecutiveDrawsInTheSameStateAreOneDrawCall) {
    struct Change {
        const char* what;
        std::function<void(Node& middle, Node& clipGroup, const std::shared_ptr<Texture>& other)> apply;
        std::size_t calls;
    };
    const Change changes[] = {
        {"nothing: sprites of one atlas page", [](Node&, Node&, const auto&) {}, 1},
        {"another page", [](Node& n, Node&, const auto& other) { n.texture(other); }, 3},
        {"another blend mode", [](Node& n, Node&, const auto&) { n.blendMode(BlendMode::Add); }, 3},
        {"desaturated", [](Node& n, Node&, const auto&) { n.desaturate(true); }, 3},
        {"clipped", [](Node& n, Node& group, const auto&) { group.addChild(n); }, 3},
        {"a darker colour or an alpha change does not split",
         [](Node& n, Node&, const auto&) {
             n.red(0.5);
             n.alpha(0.3);
         },
         1},
        {"a brightened colour asks for the clamping shader", [](Node& n, Node&, const auto&) { n.red(2); }, 3},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        NullScene s;
        // Translucent, so that a change of alpha keeps the blend mode.
        auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(64, 64, 0xFFFFFF80));
        auto a = atlas->addSubTexture("a", IntRect{0, 0, 8, 8});
        auto b = atlas->addSubTexture("b", IntRect{8, 0, 8, 8});
        auto other = s.renderer.textures().createTexture("other", solidPicture(8, 8));
        Row row;
        for (int i = 0; i < 5; ++i) row.add(s.renderer, i % 2 ? a : b, i * 10);
        Node group;  // in the middle of the row, empty unless the change fills it
        group.clipRect(Rect{0, 0, 50, 50});
        s.renderer.root().addChildAt(group, 2);
        c.apply(*row.nodes[2], group, other);
        s.renderer.render();
        EXPECT_EQ(s.renderer.lastFrame().numDrawCalls(), c.calls);
        EXPECT_EQ(s.renderer.lastFrame().vertices().size(), 30u);
    }
}

TEST(Renderer, BatchesKeepTheirStateAndOrder) {
    NullScene s;
    auto t1 = s.renderer.textures().createTexture("1", solidPicture(4, 4));
    auto t2 = s.renderer.textures().createTexture("2", solidPicture(4, 4));
    Row row;
    row.add(s.renderer, t1);
    row.add(s.renderer, t2).blendMode(BlendMode::Screen);
    row.add(s.renderer, t2).blendMode(BlendMode::Screen);
    row.add(s.renderer, t1);
    s.renderer.render();
    const auto& batches = s.renderer.lastFrame().batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].page, t1->page().get());
    EXPECT_EQ(batches[1].page, t2->page().get());
    EXPECT_EQ(batches[1].blend, BlendMode::Screen);
    EXPECT_EQ(batches[1].first, 6u);
    EXPECT_EQ(batches[1].count, 12u);
    EXPECT_EQ(batches[2].first, 18u);
}

TEST(Renderer, DrawsOnlyWhatIsActiveVisibleSeenAndNotTransparent) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(4, 4));
    Row row;
    Node& shown = row.add(s.renderer, t);
    Node& inactive = row.add(s.renderer, t);
    inactive.active(false);
    Node& hidden = row.add(s.renderer, t);
    hidden.visible(false);
    Node& clear = row.add(s.renderer, t);
    clear.alpha(0);
    Node& negative = row.add(s.renderer, t);
    negative.alpha(-1);
    Node child, opaqueChild;
    child.texture(t);
    child.alpha(-1);  // -1 under -1 would be 1: still nothing
    negative.addChild(child);
    opaqueChild.texture(t);  // alpha 1 under 0: nothing
    clear.addChild(opaqueChild);
    Node& otherGroup = row.add(s.renderer, t);
    otherGroup.cameraGroup(2);
    int hooks = 0;
    for (Node* n : {&shown, &inactive, &hidden, &clear, &otherGroup}) n->drawHook([&hooks] { ++hooks; });

    Camera camera;
    camera.mask(1);
    camera.node().x(100);
    camera.node().y(50);
    s.renderer.setCamera(&camera);
    s.renderer.render();
    EXPECT_EQ(s.renderer.lastFrame().vertices().size(), 6u);
    EXPECT_EQ(hooks, 2);  // shown, and the transparent one: hooks run whatever the alpha
    camera.mask(3);
    s.renderer.render();
    EXPECT_EQ(s.renderer.lastFrame().vertices().size(), 12u);
    camera.active(false);
    s.renderer.render();
    EXPECT_TRUE(s.renderer.lastFrame().vertices().empty());
}

TEST(Renderer, VerticesCarryTheWorldTransformCameraAndColour) {
    NullScene s;  // viewport 200 x 100
    auto t = s.renderer.textures().createTexture("t", solidPicture(20, 10), 2);  // drawn 40 x 20
    t->setRegistrationPoint(0, 0);  // top-left corner on the position
    Node parent;
    parent.red(2);
    parent.alpha(0.5);
    parent.x(10);
    s.renderer.root().addChild(parent);
    Node sprite;
    sprite.texture(t);
    sprite.green(0.5);
    sprite.x(5);
    sprite.y(4);
    sprite.scaleX(-1);  // mirrored: it extends to the left of its position
    parent.addChild(sprite);

    Camera camera;
    camera.zoom(2);
    camera.node().x(20);  // the world point under the centre (100, 50) of the viewport
    camera.node().y(20);
    s.renderer.setCamera(&camera);
    s.renderer.render();
    const auto& v = s.renderer.lastFrame().vertices();
    ASSERT_EQ(v.size(), 6u);
    // World (15, 4) is ((15 - 20) * 2 + 100, (4 - 20) * 2 + 50) in the viewport.
    EXPECT_FLOAT_EQ(v[0].x, 90);
    EXPECT_FLOAT_EQ(v[0].y, 18);
    EXPECT_FLOAT_EQ(v[1].x, 90 - 80);  // 40 wide, mirrored, zoom 2
    EXPECT_FLOAT_EQ(v[2].y, 18 + 40);
    EXPECT_FLOAT_EQ(v[0].u, 0);
    EXPECT_FLOAT_EQ(v[2].v, 1);
    // Multipliers down the tree (2, 0.5, 1), premultiplied by the alpha 0.5.
    EXPECT_FLOAT_EQ(v[0].r, 1);
    EXPECT_FLOAT_EQ(v[0].g, 0.25f);
    EXPECT_FLOAT_EQ(v[0].b, 0.5f);
    EXPECT_FLOAT_EQ(v[0].a, 0.5f);
    // A multiplier over 1 asks the GPU for clamping; an alpha over 1 does not.
    EXPECT_FALSE(s.renderer.lastFrame().batches()[0].plainColour);
    parent.red(1);
    parent.alpha(1.2);
    s.renderer.render();
    EXPECT_TRUE(s.renderer.lastFrame().batches()[0].plainColour);
    EXPECT_FALSE(s.renderer.lastFrame().batches()[0].whiteColour);
    sprite.green(1);
    parent.alpha(1);
    s.renderer.render();
    EXPECT_TRUE(s.renderer.lastFrame().batches()[0].whiteColour);
}

TEST(Renderer, TrimmedSpriteLandsWhereItsUntrimmedPictureWould) {
    NullScene s;
    auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(128, 128));
    // A 50 x 40 rectangle cut from an 80 x 60 picture, 10 columns in and 4 rows down.
    auto trimmed = atlas->addSubTexture("t", IntRect{0, 0, 50, 40}, TextureTrim{10, 4, 80, 60});
    Node n;
    n.texture(trimmed);
    n.x(100);
    n.y(50);
    s.renderer.root().addChild(n);
    s.renderer.render();
    // Untrimmed picture centred on (100, 50): from (60, 20); the cut part starts 10 and 4 further.
    const auto& v = s.renderer.lastFrame().vertices();
    EXPECT_FLOAT_EQ(v[0].x, 70);
    EXPECT_FLOAT_EQ(v[0].y, 24);
    EXPECT_FLOAT_EQ(v[2].x, 120);
    EXPECT_FLOAT_EQ(v[2].y, 64);
    trimmed->setRegistrationPoint(0, 0);  // the untrimmed picture's corner on the position
    s.renderer.render();
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[0].x, 110);
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[0].y, 54);
}

TEST(Renderer, MeshCornersAndUvsMapIntoTheTexturesRegion) {
    NullScene s;
    auto atlas = s.renderer.textures().createAtlas("atlas", solidPicture(64, 32));
    auto part = atlas->addSubTexture("p", IntRect{32, 0, 32, 16});
    Node m;
    m.mesh(part, {0, 0, 10, 0, 0, 10}, {0, 0, 1, 0, 0, 1});
    m.x(20);
    m.scaleY(2);
    s.renderer.root().addChild(m);
    s.renderer.render();
    const auto& v = s.renderer.lastFrame().vertices();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FLOAT_EQ(v[1].x, 30);
    EXPECT_FLOAT_EQ(v[2].y, 20);
    EXPECT_FLOAT_EQ(v[0].u, 0.5f);
    EXPECT_FLOAT_EQ(v[1].u, 1);
    EXPECT_FLOAT_EQ(v[2].v, 0.5f);
    m.meshVertices()[2] = 12;  // rewritten in place, as a swaying plant does each frame
    s.renderer.render();
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[1].x, 32);
}

TEST(Renderer, ClipBoxesNestAndAnEmptyOneHidesTheGroup) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(4, 4));
    Node outer, inner, sprite;
    outer.clipRect(Rect{10, 10, 100, 50});
    inner.clipRect(Rect{50, 0, 100, 30});
    sprite.texture(t);
    sprite.x(60);  // inside both boxes
    sprite.y(15);
    s.renderer.root().addChild(outer);
    outer.addChild(inner);
    inner.addChild(sprite);
    s.renderer.render();
    ASSERT_EQ(s.renderer.lastFrame().batches().size(), 1u);
    const DrawBatch& b = s.renderer.lastFrame().batches()[0];
    EXPECT_TRUE(b.clipped);
    EXPECT_EQ(b.clip, (IntRect{50, 10, 60, 20}));
    inner.x(200);  // outside the outer box: nothing of the group is drawn
    s.renderer.render();
    EXPECT_TRUE(s.renderer.lastFrame().batches().empty());
}

TEST(Renderer, StartsOnceAndReportsAFailureOnce) {
    Stage stage;  // no size: the viewport would be empty
    NullRenderer r(stage);
    std::vector<std::string> failures;
    int ready = 0;
    r.failed.add([&](const std::string& why) { failures.push_back(why); });
    r.initialised.add([&] { ++ready; });
    r.start(RendererConfig{});
    EXPECT_EQ(failures, std::vector<std::string>{"the viewport has no size"});
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(r.running());
    EXPECT_THROW(r.start(RendererConfig{}), IllegalOperationError);

    NullScene s;
    EXPECT_TRUE(s.renderer.running());
    EXPECT_EQ(s.renderer.config().viewport, (IntRect{0, 0, 200, 100}));
}

TEST(Renderer, ACameraLeavesTheRendererWhenDestroyed) {
    NullScene s;
    auto camera = std::make_unique<Camera>();
    s.renderer.setCamera(camera.get());
    EXPECT_EQ(s.renderer.camera(), camera.get());
    camera.reset();
    EXPECT_EQ(s.renderer.camera(), nullptr);
    s.renderer.render();  // nothing dangles
}

TEST(Renderer, ADrawHookRunsOncePerFrameBeforeItsNodeIsRead) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(4, 4));
    Node n;
    n.texture(t);
    s.renderer.root().addChild(n);
    int calls = 0;
    n.drawHook([&] {
        ++calls;
        n.x(n.x() + 10);  // a swaying plant moves its corners the same way
    });
    s.renderer.render();
    s.renderer.render();
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[0].x, 20 - 2);
}

// A full-screen video: one node drawn alone, in viewport pixels whatever the
// camera, and no node takes a tap until it is taken off.
TEST(Renderer, AnExclusiveNodeDrawsAloneUnderNoCameraAndTakesNoTaps) {
    NullScene s;
    auto t = s.renderer.textures().createTexture("t", solidPicture(20, 10));
    t->setRegistrationPoint(0, 0);
    Node game;
    game.texture(t);
    game.mouseEnabled(true);
    s.renderer.root().addChild(game);
    Node video;
    video.texture(s.renderer.textures().createTexture("v", solidPicture(4, 4)));
    video.x(30);
    video.y(20);
    Camera camera;
    camera.zoom(3);
    s.renderer.setCamera(&camera);

    s.renderer.exclusive(&video);
    s.renderer.render();
    ASSERT_EQ(s.renderer.lastFrame().batches().size(), 1u);
    EXPECT_EQ(s.renderer.lastFrame().batches()[0].page, video.texture()->page().get());
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[0].x, 28);  // 4 wide, centred on x 30, no zoom
    EXPECT_EQ(s.renderer.hitTest(100, 50), nullptr);

    s.renderer.exclusive(nullptr);
    s.renderer.setCamera(nullptr);
    s.renderer.render();
    ASSERT_EQ(s.renderer.lastFrame().batches().size(), 1u);
    EXPECT_EQ(s.renderer.lastFrame().batches()[0].page, t->page().get());
    EXPECT_EQ(s.renderer.hitTest(5, 5), &game);
}

// An opaque picture laid over at full alpha needs no blending: the same
// pixels come out. Anything that lets what lies below show keeps it.
TEST(Renderer, AnOpaquePictureAtFullAlphaIsDrawnWithoutBlending) {
    struct Case {
        const char* what;
        std::uint32_t pixel;
        std::function<void(Node&)> apply;
        BlendMode expected;
    };
    const Case cases[] = {
        {"opaque", 0x336699FF, [](Node&) {}, BlendMode::None},
        {"opaque, darkened", 0x336699FF, [](Node& n) { n.red(0.5); }, BlendMode::None},
        {"opaque, faded", 0x336699FF, [](Node& n) { n.alpha(0.5); }, BlendMode::Normal},
        {"opaque, brightened", 0x336699FF, [](Node& n) { n.red(1.5); }, BlendMode::Normal},
        {"opaque, added", 0x336699FF, [](Node& n) { n.blendMode(BlendMode::Add); }, BlendMode::Add},
        {"translucent", 0x336699FE, [](Node&) {}, BlendMode::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NullScene s;
        Row row;
        c.apply(row.add(s.renderer, s.renderer.textures().createTexture("t", solidPicture(8, 8, c.pixel)), 50, 50));
        s.renderer.render();
        ASSERT_EQ(s.renderer.lastFrame().batches().size(), 1u);
        EXPECT_EQ(s.renderer.lastFrame().batches()[0].blend, c.expected);
    }
    // A texture's own region counts, not its page's.
    NullScene s;
    Picture picture = solidPicture(16, 8);
    picture.at(12, 4)[3] = 0;
    auto atlas = s.renderer.textures().createAtlas("atlas", picture);
    Row row;
    row.add(s.renderer, atlas->addSubTexture("left", IntRect{0, 0, 8, 8}), 20, 20);
    row.add(s.renderer, atlas->addSubTexture("right", IntRect{8, 0, 8, 8}), 40, 20);
    s.renderer.render();
    ASSERT_EQ(s.renderer.lastFrame().batches().size(), 2u);
    EXPECT_EQ(s.renderer.lastFrame().batches()[0].blend, BlendMode::None);
    EXPECT_EQ(s.renderer.lastFrame().batches()[1].blend, BlendMode::Normal);
}

// Nothing past the viewport is sent: an upright sprite is cut at its edge,
// with the texture coordinates the cut pixels had; one wholly outside, turned
// or not, is not drawn at all.
TEST(Renderer, SpritesAreCutToTheViewportAndThoseOutsideLeftOut) {
    NullScene s;  // 200 x 100
    auto t = s.renderer.textures().createTexture("t", solidPicture(40, 20, 0xFFFFFF80));
    Row row;
    Node& half = row.add(s.renderer, t, 190, 50);  // from 170 to 210
    s.renderer.render();
    const auto& v = s.renderer.lastFrame().vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].x, 170);
    EXPECT_FLOAT_EQ(v[1].x, 200);
    EXPECT_FLOAT_EQ(v[1].u, 0.75f);
    EXPECT_FLOAT_EQ(v[2].y, 60);
    half.scaleX(-1);  // mirrored: the cut edge keeps its texture coordinate too
    s.renderer.render();
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[0].x, 200);
    EXPECT_FLOAT_EQ(s.renderer.lastFrame().vertices()[0].u, 0.25f);
    half.x(300);
    s.renderer.render();
    EXPECT_TRUE(s.renderer.lastFrame().vertices().empty());
    half.rotation(0.5);
    s.renderer.render();
    EXPECT_TRUE(s.renderer.lastFrame().vertices().empty());
    half.x(190);  // turned and partly inside: drawn whole, the GPU cuts it
    s.renderer.render();
    EXPECT_EQ(s.renderer.lastFrame().vertices().size(), 6u);
}

// A large sprite goes by the cells of its page: the empty ones are left out
// and the solid ones drawn first without blending; together the rest covers
// exactly what the sprite would, with the same texture coordinates.
TEST(Renderer, ALargeSpriteLeavesItsEmptyCellsOutAndDrawsItsSolidOnesUnblended) {
    constexpr int C = PageCoverage::CELL;
    NullScene s;
    // 8 x 4 cells: an opaque left half, an empty right half but for one texel.
    Picture picture(8 * C, 4 * C);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < 4 * C; ++x) picture.at(x, y)[3] = 255;
    picture.at(7 * C, 0)[3] = 9;
    auto texture = s.renderer.textures().createTexture("t", picture);
    texture->setRegistrationPoint(0, 0);
    Row row;
    row.add(s.renderer, texture, 0, 0).scaleX(1.5);  // 192 x 64 on the 200 x 100 viewport
    s.renderer.render();
    const auto& batches = s.renderer.lastFrame().batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].blend, BlendMode::None);
    EXPECT_EQ(batches[1].blend, BlendMode::Normal);
    double solid = 0, blended = 0;
    const auto& v = s.renderer.lastFrame().vertices();
    for (std::size_t i = 0; i < v.size(); i += 6) {
        const double area = (v[i + 2].x - v[i].x) * (v[i + 2].y - v[i].y);
        (i < batches[0].count ? solid : blended) += area;
        // The texture coordinate follows the position as over the whole sprite.
        EXPECT_NEAR(v[i].u, v[i].x / 192.0, 1e-6);
        EXPECT_NEAR(v[i + 2].v, v[i + 2].y / 64.0, 1e-6);
    }
    // Solid: the left half but its last column, whose ring reaches the empty side.
    EXPECT_DOUBLE_EQ(solid, 3 * C * 1.5 * 4 * C);
    // Blended: the two columns on the border, and the two top cells whose rings hold the lone texel.
    EXPECT_DOUBLE_EQ(blended, 2 * C * 1.5 * 4 * C + 2 * C * 1.5 * C);
}
