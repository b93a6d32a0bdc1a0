// Each scene is checked twice: pixels whose values were worked out by hand
// from the blend and colour rules, and the whole picture against its reference.

#include <cmath>

#include "PixelScene.h"
#include "platform/render/DemoScene.h"
#include "platform/render/TextureAtlas.h"

using namespace morvi::platform;
using morvi::platform::test::fillRect;
using morvi::platform::test::PixelScene;
using morvi::platform::test::solidPicture;

namespace {

constexpr double PI = 3.14159265358979323846;

// A 4 x 4 texture with its top-left corner as registration point, scaled to w x h.
std::shared_ptr<Texture> block(Renderer& r, const std::string& id, std::uint32_t rgba) {
    auto t = r.textures().createTexture(id, solidPicture(4, 4, rgba));
    t->setRegistrationPoint(0, 0);
    return t;
}

void sizeTo(Node& n, double w, double h) {
    n.scaleX(w / 4);
    n.scaleY(h / 4);
}

}  // namespace

class Pixels : public PixelScene {};

// Half-transparent orange (255, 128, 0, alpha 128) in each mode, over the
// grey background (128) above and over an opaque blue bar (64, 128, 192) below.
TEST_F(Pixels, BlendModes) {
    open(120, 40, 0x808080);
    if (IsSkipped()) return;
    auto base = block(renderer(), "base", 0x4080C0FF);
    auto src = block(renderer(), "src", 0xFF800080);
    const BlendMode modes[] = {BlendMode::None,     BlendMode::Normal, BlendMode::Add,
                               BlendMode::Multiply, BlendMode::Screen, BlendMode::Erase};
    for (int i = 0; i < 6; ++i) {
        sizeTo(node(base, i * 20, 20), 20, 20);
        Node& s = node(src, i * 20 + 2, 5);
        sizeTo(s, 16, 30);
        s.blendMode(modes[i]);
    }
    const Picture p = draw();
    struct Expect {
        std::uint32_t overGrey, overBlue;
    };
    const Expect expected[] = {
        {0xFF800080, 0xFF800080},  // none: the source as it is
        {0xC08040FF, 0xA08060FF},  // normal: s + d (1 - 0.5)
        {0xFFC080FF, 0xC0C0C0FF},  // add: s + d
        {0x806040FF, 0x406060FF},  // multiply: s d + d (1 - 0.5)
        {0xC0A080FF, 0xA0A0C0FF},  // screen: s + d (1 - s)
        {0x8080807F, 0x4080C07F},  // erase: d (1 - 0.5), half transparent
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        expectPixel(p, i * 20 + 10, 12, expected[i].overGrey);
        expectPixel(p, i * 20 + 10, 28, expected[i].overBlue);
        expectPixel(p, i * 20 + 10, 2, 0x808080FF);  // above the sprite
        expectPixel(p, i * 20 + 1, 38, 0x4080C0FF);  // beside it on the bar
    }
    expectMatchesReference(p, "blend_modes");
}

// A colour (200, 100, 40) under different multipliers, over grey 64.
TEST_F(Pixels, ColourMultipliersTintAndDesaturation) {
    open(180, 20, 0x404040);
    if (IsSkipped()) return;
    auto opaque = block(renderer(), "opaque", 0xC86428FF);
    auto half = block(renderer(), "half", 0xC8642880);
    Node* n[9];
    for (int i = 0; i < 8; ++i) {
        n[i] = &node(i == 6 ? half : opaque, i * 20 + 2, 2);
        sizeTo(*n[i], 16, 16);
    }
    n[1]->red(2), n[1]->green(2), n[1]->blue(2);
    n[2]->red(0.5), n[2]->green(0.5), n[2]->blue(0.5);
    n[3]->tint(0x80FF40);
    n[4]->desaturate(true);
    n[5]->desaturate(true), n[5]->red(2), n[5]->green(2), n[5]->blue(2);
    n[6]->red(2), n[6]->green(2), n[6]->blue(2);
    n[7]->alpha(0.5);
    Node& parent = node(nullptr, 0, 0);
    parent.red(2), parent.green(2), parent.blue(2);
    n[8] = &node(opaque, 8 * 20 + 2, 2, &parent);
    sizeTo(*n[8], 16, 16);
    n[8]->red(0.5), n[8]->green(0.5), n[8]->blue(0.5);
    const Picture p = draw();
    const std::uint32_t expected[9] = {
        0xC86428FF,  // plain
        0xFFC850FF,  // times 2: red stops at 255
        0x643214FF,  // times 0.5
        0x64640AFF,  // tint 0x80FF40: 200 * 128 / 255, 100, 40 * 64 / 255
        0x7B7B7BFF,  // grey: 0.299 * 200 + 0.587 * 100 + 0.114 * 40 = 123
        0xF6F6F6FF,  // grey times 2
        0xA08448FF,  // half transparent times 2: (255, 200, 80) / 2 + 64 / 2
        0x845234FF,  // alpha 0.5: (200, 100, 40) / 2 + 64 / 2
        0xC86428FF,  // 2 on the parent, 0.5 on the child
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        expectPixel(p, i * 20 + 10, 10, expected[i]);
        expectPixel(p, i * 20 + 1, 10, 0x404040FF);
    }
    expectMatchesReference(p, "colour_multipliers");
}

// A picture trimmed in its atlas lands where the untrimmed picture does;
// registration points, mirroring and quarter turns put pixels where expected.
TEST_F(Pixels, PivotsTrimMirrorAndTurn) {
    open(160, 80, 0x000000);
    if (IsSkipped()) return;
    // The untrimmed picture: 48 x 48, a red square of 32 x 32 at (8, 4).
    Picture whole(48, 48);
    fillRect(whole, 8, 4, 32, 32, 0xE0403AFF);
    auto untrimmed = renderer().textures().createTexture("untrimmed", whole);
    Picture pagePicture(64, 64);
    fillRect(pagePicture, 0, 0, 32, 32, 0xE0403AFF);
    Picture twoTone(16, 8);
    fillRect(twoTone, 0, 0, 8, 8, 0x20C040FF);
    fillRect(twoTone, 8, 0, 8, 8, 0x2040E0FF);
    auto atlas = renderer().textures().createAtlas("atlas", pagePicture);
    auto trimmed = atlas->addSubTexture("square", IntRect{0, 0, 32, 32}, TextureTrim{8, 4, 48, 48});
    auto corner = atlas->addSubTexture("squareCorner", IntRect{0, 0, 32, 32}, TextureTrim{8, 4, 48, 48});
    corner->setRegistrationPoint(0, 0);
    auto greenBlue = renderer().textures().createTexture("twoTone", twoTone);

    node(untrimmed, 30, 40);  // red: x 14..46, y 20..52
    node(trimmed, 90, 40);    // red: x 74..106, y 20..52
    node(corner, 120, 10);    // red: x 128..160, y 14..46
    node(greenBlue, 40, 70).scaleX(-1);     // blue x 32..40, green 40..48, y 66..74
    node(greenBlue, 60, 66).rotation(PI / 2);  // green on top: x 56..64, green y 58..66, blue 66..74
    const Picture p = draw();
    const std::uint32_t red = 0xE0403AFF, black = 0x000000FF, green = 0x20C040FF, blue = 0x2040E0FF;
    for (int dx : {0, 60}) {
        SCOPED_TRACE(dx);
        expectPixel(p, dx + 14, 20, red);
        expectPixel(p, dx + 45, 51, red);
        expectPixel(p, dx + 13, 30, black);
        expectPixel(p, dx + 46, 30, black);
        expectPixel(p, dx + 30, 19, black);
        expectPixel(p, dx + 30, 52, black);
    }
    expectPixel(p, 128, 14, red);
    expectPixel(p, 127, 20, black);
    expectPixel(p, 130, 13, black);
    expectPixel(p, 33, 70, blue);
    expectPixel(p, 46, 70, green);
    expectPixel(p, 31, 70, black);
    expectPixel(p, 60, 59, green);
    expectPixel(p, 60, 73, blue);
    expectPixel(p, 55, 66, black);
    expectPixel(p, 64, 66, black);
    expectMatchesReference(p, "pivots_trim");
}

// Zoom 2 around the camera, a clipped group, and a camera mask.
TEST_F(Pixels, CameraZoomClipAndMask) {
    open(100, 60, 0x000000);
    if (IsSkipped()) return;
    auto white = block(renderer(), "white", 0xFFFFFFFF);
    auto orange = block(renderer(), "orange", 0xFF8000FF);
    Camera camera;
    camera.zoom(2);
    camera.node().x(25);  // world (25, 15) at the centre (50, 30): screen = 2 x world
    camera.node().y(15);
    camera.mask(1);
    renderer().setCamera(&camera);
    sizeTo(node(white, 5, 5), 10, 10);  // screen 10..30
    Node& group = node(nullptr, 0, 0);
    group.clipRect(Rect{0, 0, 20, 12});
    sizeTo(node(orange, 15, 8, &group), 10, 10);  // world 15..25 x 8..18, cut at 20 and 12
    Node& unseen = node(orange, 35, 5);
    sizeTo(unseen, 5, 5);
    unseen.cameraGroup(2);
    const Picture p = draw();
    expectPixel(p, 10, 10, 0xFFFFFFFF);
    expectPixel(p, 29, 29, 0xFFFFFFFF);
    expectPixel(p, 9, 20, 0x000000FF);
    expectPixel(p, 30, 16, 0xFF8000FF);
    expectPixel(p, 39, 23, 0xFF8000FF);
    expectPixel(p, 40, 20, 0x000000FF);  // beyond the clip
    expectPixel(p, 35, 24, 0x000000FF);
    expectPixel(p, 75, 15, 0x000000FF);  // camera group 2 is not in mask 1
    expectMatchesReference(p, "camera_clip");
}

// A quad mesh showing a texture of four coloured quarters, and a triangle.
TEST_F(Pixels, MeshTriangles) {
    open(64, 64, 0x000000);
    if (IsSkipped()) return;
    Picture quarters(4, 4);
    fillRect(quarters, 0, 0, 2, 2, 0xFF0000FF);
    fillRect(quarters, 2, 0, 2, 2, 0x00FF00FF);
    fillRect(quarters, 0, 2, 2, 2, 0x0000FFFF);
    fillRect(quarters, 2, 2, 2, 2, 0xFFFFFFFF);
    auto t = renderer().textures().createTexture("quarters", quarters);
    Node& quad = node(nullptr, 10, 4);
    quad.mesh(t, {0, 0, 40, 0, 0, 40, 40, 0, 40, 40, 0, 40}, {0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1});
    Node& tri = node(nullptr, 10, 50);
    // Every corner on the red quarter's middle: a red triangle.
    tri.mesh(t, {0, 0, 40, 0, 0, 12}, {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f});
    const Picture p = draw();
    expectPixel(p, 17, 11, 0xFF0000FF);
    expectPixel(p, 43, 11, 0x00FF00FF);
    expectPixel(p, 17, 37, 0x0000FFFF);
    expectPixel(p, 43, 37, 0xFFFFFFFF);
    expectPixel(p, 12, 52, 0xFF0000FF);
    expectPixel(p, 40, 60, 0x000000FF);  // beyond the long side
    expectMatchesReference(p, "mesh");
}

// The demo scene, for the eye and as a broad check of everything at once.
TEST_F(Pixels, DemoScene) {
    open(570, 360, 0x0A3861);
    if (IsSkipped()) return;
    DemoScene demo(renderer(), 570, 360);
    const Picture p = draw();
    expectMatchesReference(p, "demo_scene");
}

// A still scene under a moving sprite: from the third frame on its bottom
// is copied from the kept layers, and every frame looks as if drawn whole,
// also after the bottom changes.
TEST_F(Pixels, KeptLayersLookTheSameAsDrawnOnes) {
    open(96, 64, 0x204060);
    if (IsSkipped()) return;
    auto ground = block(renderer(), "ground", 0x4080C0FF);
    auto veil = block(renderer(), "veil", 0xFF800080);
    auto moving = block(renderer(), "moving", 0x00FF00C0);
    Node& g = node(ground, 4, 0);
    sizeTo(g, 88, 64);
    sizeTo(node(veil, 10.5, 7.25), 60.3, 40.7);
    Node& m = node(moving, 0, 20);
    sizeTo(m, 10, 10);
    auto wholeFrame = [&] {
        renderer().keepLayers(false);
        Picture whole = draw();
        renderer().keepLayers(true);
        return whole;
    };
    std::uint32_t keptMost = 0;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        m.x(3.3 * i);
        if (i == 5) g.red(0.5);
        const Picture kept = draw();
        keptMost = std::max(keptMost, renderer().lastKept());
        if (i == 5) {
            EXPECT_EQ(renderer().lastKept(), 0u);
        }
        const Picture whole = wholeFrame();
        EXPECT_EQ(kept.rgba, whole.rgba);
    }
    EXPECT_EQ(keptMost, 12u);  // the ground and the veil
}
