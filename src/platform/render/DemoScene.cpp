#include "platform/render/DemoScene.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextureAtlas.h"

namespace morvi::platform {

namespace {

constexpr double PI = 3.14159265358979323846;

void put(Picture& p, std::int32_t x, std::int32_t y, std::uint32_t rgb, double alpha) {
    std::uint8_t* px = p.at(x, y);
    px[0] = static_cast<std::uint8_t>((rgb >> 16) & 0xFF);
    px[1] = static_cast<std::uint8_t>((rgb >> 8) & 0xFF);
    px[2] = static_cast<std::uint8_t>(rgb & 0xFF);
    px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Top colour to bottom colour.
Picture gradient(std::uint32_t top, std::uint32_t bottom) {
    Picture p(2, 64);
    for (std::int32_t y = 0; y < 64; ++y) {
        const double t = y / 63.0;
        auto mix = [&](int shift) {
            const double a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
            return static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
        };
        for (std::int32_t x = 0; x < 2; ++x) put(p, x, y, mix(16) | mix(8) | mix(0), 1);
    }
    return p;
}

// A white disc whose edge fades out.
Picture ball(std::int32_t size) {
    Picture p(size, size);
    const double r = size / 2.0;
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            put(p, x, y, 0xFFFFFF, d >= 1 ? 0 : std::min(1.0, (1 - d) * 3));
        }
    return p;
}

Picture checker(std::int32_t size, std::int32_t cell, std::uint32_t a, std::uint32_t b) {
    Picture p(size, size);
    for (std::int32_t y = 0; y < size; ++y)
        for (std::int32_t x = 0; x < size; ++x) put(p, x, y, ((x / cell + y / cell) % 2) ? b : a, 1);
    return p;
}

// A striped fish looking right: orange body, teal fins, a dark eye. Not
// symmetric, so mirroring and turning show.
Picture fish(std::int32_t w, std::int32_t h) {
    Picture p(w, h);
    const double cx = w * 0.58, cy = h / 2.0, rx = w * 0.38, ry = h * 0.42;
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double e = std::pow((px - cx) / rx, 2) + std::pow((py - cy) / ry, 2);
            const double tail = w * 0.22 - px;  // the tail: a triangle at the left
            if (std::hypot(px - w * 0.8, py - h * 0.4) < h * 0.08) put(p, x, y, 0x102030, 1);
            else if (e < 1) put(p, x, y, (static_cast<int>(px / (w * 0.12)) % 2) ? 0xFF8A1E : 0xFFD23C, 1);
            else if (tail > -w * 0.05 && std::abs(py - cy) < (w * 0.22 - px + w * 0.05) * 1.2) put(p, x, y, 0x1EB4A0, 1);
        }
    return p;
}

// Two trimmed pictures on one page: a red square cut from a 48 x 48 frame at
// (8, 4), and a blue bar cut from a 40 x 40 frame at (20, 10).
Picture atlasPage() {
    Picture p(64, 32);
    for (std::int32_t y = 0; y < 32; ++y)
        for (std::int32_t x = 0; x < 32; ++x) put(p, x, y, 0xE0403A, 1);
    for (std::int32_t y = 0; y < 24; ++y)
        for (std::int32_t x = 32; x < 44; ++x) put(p, x, y, 0x3A6AE0, 1);
    return p;
}

}  // namespace

DemoScene::DemoScene(Renderer& renderer, std::int32_t width, std::int32_t height) : m_renderer(renderer) {
    TextureRegistry& textures = renderer.textures();
    auto bg = textures.createTexture("demo_gradient", gradient(0x0A3861, 0x06141F));
    auto disc = textures.createTexture("demo_ball", ball(64));
    auto tiles = textures.createTexture("demo_checker", checker(64, 8, 0xD8D040, 0x5A3A9A));
    auto fishTexture = textures.createTexture("demo_fish", fish(96, 64));
    auto stripes = textures.createTexture("demo_stripes", checker(64, 16, 0x20C0A0, 0xF0F0E0));
    auto atlas = textures.createAtlas("demo_atlas", atlasPage());
    auto square = atlas->addSubTexture("square", IntRect{0, 0, 32, 32}, TextureTrim{8, 4, 48, 48});
    auto bar = atlas->addSubTexture("bar", IntRect{32, 0, 12, 24}, TextureTrim{20, 10, 40, 40});

    // Laid out on 1140 x 720 and scaled to fit.
    constexpr double DESIGN_W = 1140, DESIGN_H = 720;
    Node& root = o_node(renderer.root(), nullptr, 0, 0);
    const double fit = std::min(width / DESIGN_W, height / DESIGN_H);
    root.scaleX(fit);
    root.scaleY(fit);
    const double cw = DESIGN_W / 4, ch = DESIGN_H / 2;

    Node& back = o_node(root, bg, DESIGN_W / 2, DESIGN_H / 2);
    back.scaleX(DESIGN_W / 2);
    back.scaleY(DESIGN_H / 64);
    back.blendMode(BlendMode::None);

    // Cell 1: three additive discs make white where they meet.
    const std::uint32_t tints[3] = {0xFF3030, 0x30FF30, 0x3030FF};
    for (int i = 0; i < 3; ++i) {
        Node& n = o_node(root, disc, cw * 0.5 + 22 * std::cos(i * 2 * PI / 3), ch * 0.5 + 22 * std::sin(i * 2 * PI / 3));
        n.tint(tints[i]);
        n.scaleX(1.6);
        n.scaleY(1.6);
        n.blendMode(BlendMode::Add);
    }

    // Cell 2: screen lightens the checker without ever darkening it.
    Node& patch = o_node(root, tiles, cw * 1.5, ch * 0.5);
    patch.scaleX(2.4);
    patch.scaleY(2.4);
    for (int i = 0; i < 2; ++i) {
        Node& n = o_node(root, disc, cw * 1.5 + (i ? 30 : -30), ch * 0.5);
        n.tint(i ? 0x40A0FF : 0xFF7040);
        n.scaleX(1.5);
        n.scaleY(1.5);
        n.blendMode(BlendMode::Screen);
    }

    // Cell 3: the fish plain, at 2 (brighter), at 0.5 (darker), desaturated.
    const double fy[4] = {0.2, 0.4, 0.6, 0.8};
    for (int i = 0; i < 4; ++i) {
        Node& n = o_node(root, fishTexture, cw * 2.5, ch * fy[i]);
        if (i == 1) n.red(2), n.green(2), n.blue(2);
        if (i == 2) n.red(0.5), n.green(0.5), n.blue(0.5);
        if (i == 3) n.desaturate(true);
    }

    // Cell 4: the fish turned by 30 degrees and mirrored, half transparent.
    Node& turned = o_node(root, fishTexture, cw * 3.5, ch * 0.5);
    turned.rotation(PI / 6);
    turned.scaleX(-1.5);
    turned.scaleY(1.5);
    Node& ghost = o_node(root, fishTexture, cw * 3.5, ch * 0.5);
    ghost.alpha(0.35);
    ghost.scaleX(1.5);
    ghost.scaleY(1.5);

    // Cell 5: a mesh flag that sways a little more every frame.
    constexpr int COLUMNS = 12;
    const float fw = static_cast<float>(cw * 0.8), fh = static_cast<float>(ch * 0.5);
    std::vector<float> xy, uv;
    for (int c = 0; c < COLUMNS; ++c) {
        const float u0 = static_cast<float>(c) / COLUMNS, u1 = static_cast<float>(c + 1) / COLUMNS;
        const float q[6][2] = {{u0, 0}, {u1, 0}, {u0, 1}, {u1, 0}, {u1, 1}, {u0, 1}};
        for (const auto& k : q) {
            xy.push_back(k[0] * fw);
            xy.push_back(k[1] * fh);
            uv.push_back(k[0]);
            uv.push_back(k[1]);
        }
    }
    Node& flag = o_node(root, nullptr, cw * 0.1, ch * 1.25);
    const std::vector<float> rest = xy;
    flag.mesh(stripes, std::move(xy), std::move(uv));
    flag.drawHook([this, &flag, rest, fh] {
        const double phase = m_draws++ * 0.08;
        auto corners = flag.meshVertices();
        for (std::size_t i = 0; i < corners.size(); i += 2)
            corners[i + 1] = rest[i + 1] + static_cast<float>(std::sin(rest[i] * 0.05 + phase) * fh * 0.12);
    });

    // Cell 6: trimmed atlas pictures centred on their untrimmed frames, and
    // the same square with its top-left corner as registration point.
    Node& sq = o_node(root, square, cw * 1.35, ch * 1.5);
    Node& br = o_node(root, bar, cw * 1.65, ch * 1.5);
    sq.scaleX(1.5);
    sq.scaleY(1.5);
    br.scaleX(1.5);
    br.scaleY(1.5);
    for (double x : {cw * 1.35, cw * 1.65}) {
        Node& mark = o_node(root, disc, x, ch * 1.5);
        mark.scaleX(0.12);
        mark.scaleY(0.12);
    }

    // Cell 7: a group clipped to its square; its turned checker and discs are cut at the edge.
    Node& group = o_node(root, nullptr, cw * 2.5, ch * 1.5);
    group.clipRect(Rect{-ch * 0.35, -ch * 0.35, ch * 0.7, ch * 0.7});
    Node& board = o_node(group, tiles, 0, 0);
    board.rotation(PI / 8);
    board.scaleX(3);
    board.scaleY(3);
    for (int i = 0; i < 4; ++i) {
        Node& n = o_node(group, disc, (i % 2 ? 1 : -1) * ch * 0.33, (i / 2 ? 1 : -1) * ch * 0.33);
        n.tint(0x60E0FF);
    }

    // Cell 8: erase cuts a hole out of a disc drawn below it, multiply darkens.
    Node& under = o_node(root, disc, cw * 3.5, ch * 1.5);
    under.scaleX(2.2);
    under.scaleY(2.2);
    under.tint(0xFFE060);
    Node& hole = o_node(root, disc, cw * 3.5 - 20, ch * 1.5);
    hole.scaleX(0.8);
    hole.scaleY(0.8);
    hole.blendMode(BlendMode::Erase);
    Node& shade = o_node(root, tiles, cw * 3.5 + 30, ch * 1.5 + 30);
    shade.blendMode(BlendMode::Multiply);
}

DemoScene::~DemoScene() {
    for (const char* id : {"demo_gradient", "demo_ball", "demo_checker", "demo_fish", "demo_stripes", "demo_atlas"})
        m_renderer.textures().dispose(id);
}

Node& DemoScene::o_node(Node& parent, const std::shared_ptr<Texture>& texture, double x, double y) {
    m_nodes.push_back(std::make_unique<Node>());
    Node& n = *m_nodes.back();
    n.texture(texture);
    n.x(x);
    n.y(y);
    parent.addChild(n);
    return n;
}

}  // namespace morvi::platform
