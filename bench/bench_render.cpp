// Frame cost of 2,000 blended 76 x 76 sprites from one page drawn into a
// 1280 x 720 offscreen target: our batch renderer against SDL's own
// SDL_RenderGeometry drawing the same quads in the same run (counter
// "ratio" = ours / SDL's; below 1 is faster). Each frame waits for the GPU,
// so both pay for the pixels they draw. The scene walk alone (the null
// renderer) shows the CPU side.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlGeometryReference.h"
#include "platform/render/TextureAtlas.h"

namespace {

using namespace morvi::platform;

// Draws one set of pseudo-random sprites through two renderers and times them side by side. The
// page and the sprite list are each built once and given to both: Scene turns the list into nodes
// under our renderer's root, while quadsOf turns it into ready-made corners for SDL. Each timed
// frame adds the same angle to both sides, so they draw matching pictures. The second benchmark
// runs the same Scene on a renderer without a GPU.
constexpr int WIDTH = 1280, HEIGHT = 720, SPRITES = 2000, SIZE = 76, CELL = 80;

// Nine soft discs of different colours on one 256 x 256 page.
Picture page() {
    Picture p(256, 256);
    for (int cell = 0; cell < 9; ++cell) {
        const int ox = (cell % 3) * CELL, oy = (cell / 3) * CELL;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                // Distance of the pixel's centre from the disc's centre, as a fraction of the
                // radius of 38 pixels.
                const double d = std::hypot(x + 0.5 - SIZE / 2.0, y + 0.5 - SIZE / 2.0) / (SIZE / 2.0);
                std::uint8_t* px = p.at(ox + x, oy + y);
                // The colour steps stay within a byte: the last cell, 8, gets 240 for red and 80
                // for green.
                px[0] = static_cast<std::uint8_t>(80 + cell * 20);
                px[1] = static_cast<std::uint8_t>(200 - cell * 15);
                px[2] = static_cast<std::uint8_t>(120 + (cell % 2) * 100);
                // Alpha is full up to half the radius and then falls evenly to 0 at the rim: d =
                // 0.75 gives 0.5 * 255, rounded to 128. The soft rim makes blending matter.
                px[3] = static_cast<std::uint8_t>(d >= 1 ? 0 : std::lround(std::min(1.0, (1 - d) * 2) * 255));
            }
    }
    return p;
}

struct Sprite {
    double x, y, rotation;
    int cell;
};

std::vector<Sprite> sprites() {
    std::vector<Sprite> out;
    // A fixed seed gives the same layout on every call and every run, so results can be compared.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
        return (seed >> 8) / 16777216.0;
    };
    // Centres keep half a sprite from the edges, x from 38 to below 1242. The braces evaluate left
    // to right, so the three draws always go to x, y and rotation in that order.
    for (int i = 0; i < SPRITES; ++i)
        out.push_back(Sprite{SIZE / 2.0 + next() * (WIDTH - SIZE), SIZE / 2.0 + next() * (HEIGHT - SIZE),
                             next() * 6.283, i % 9});
    return out;
}

// The scene of the sprites under a renderer's root.
struct Scene {
    // Owns the nodes. The root is handed references to them, and the unique_ptr keeps each address
    // fixed while the vector grows.
    std::vector<std::unique_ptr<Node>> nodes;
    Scene(Renderer& r, const std::vector<Sprite>& sprites) {
        auto atlas = r.textures().createAtlas("bench", page());
        std::vector<std::shared_ptr<Texture>> cells;
        for (int c = 0; c < 9; ++c)
            cells.push_back(atlas->addSubTexture(std::to_string(c), IntRect{(c % 3) * CELL, (c / 3) * CELL, SIZE, SIZE}));
        for (const Sprite& s : sprites) {
            nodes.push_back(std::make_unique<Node>());
            Node& n = *nodes.back();
            n.texture(cells[static_cast<std::size_t>(s.cell)]);
            n.x(s.x);
            n.y(s.y);
            n.rotation(s.rotation);
            r.root().addChild(n);
        }
    }
    void turn(double by) {
        for (auto& n : nodes) n->rotation(n->rotation() + by);
    }
};

std::vector<SdlGeometryReference::Quad> quadsOf(const std::vector<Sprite>& sprites, double turned) {
    std::vector<SdlGeometryReference::Quad> out;
    out.reserve(sprites.size());
    const float h = SIZE / 2.0f;
    for (const Sprite& s : sprites) {
        // The angle is taken from the untouched layout plus the total turn, whereas Scene::turn
        // adds to the angle each node already holds.
        const double c = std::cos(s.rotation + turned), n = std::sin(s.rotation + turned);
        SdlGeometryReference::Quad q{};
        const float lx[4] = {-h, h, h, -h}, ly[4] = {-h, -h, h, h};
        for (int i = 0; i < 4; ++i) {
            // A plain rotation about the sprite's centre. At a quarter turn (c = 0, n = 1) the
            // corner (-38, -38) lands on (38, -38).
            q.x[i] = static_cast<float>(s.x + lx[i] * c - ly[i] * n);
            q.y[i] = static_cast<float>(s.y + lx[i] * n + ly[i] * c);
        }
        const int ox = (s.cell % 3) * CELL, oy = (s.cell / 3) * CELL;
        q.u0 = ox / 256.0f;
        q.v0 = oy / 256.0f;
        // Texture coordinates are fractions of the 256 pixel page and end at the picture, not the
        // cell: cell 4 spans u from 80 / 256 to 156 / 256.
        q.u1 = (ox + SIZE) / 256.0f;
        q.v1 = (oy + SIZE) / 256.0f;
        out.push_back(q);
    }
    return out;
}

void BM_SpritesAgainstRenderGeometry(benchmark::State& state) {
    Stage stage;
    stage.setSize(WIDTH, HEIGHT);
    std::string error;
    auto ours = GlesRenderer::offscreen(stage, WIDTH, HEIGHT, error);
    if (!ours) {
        state.SkipWithError(("no GL ES 2.0 context: " + error).c_str());
        return;
    }
    ours->start(RendererConfig{{}, 0x0A3861});
    const Picture picture = page();
    auto sdl = SdlGeometryReference::create(WIDTH, HEIGHT, picture, error);
    if (!ours->running() || !sdl) {
        state.SkipWithError(("cannot start: " + error).c_str());
        return;
    }
    const auto layout = sprites();
    Scene scene(*ours, layout);
    double turned = 0;
    for (int i = 0; i < 10; ++i) {  // warm: uploads, driver caches
        ours->render();
        ours->finish();
        sdl->drawFrame(quadsOf(layout, turned));
    }
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, sdlSeconds = 0;
    for (auto _ : state) {
        turned += 0.01;
        // Turning the nodes happens before t0 and so is not part of our time.
        scene.turn(0.01);
        const auto t0 = Clock::now();
        ours->render();
        ours->finish();
        const auto t1 = Clock::now();
        sdl->drawFrame(quadsOf(layout, turned));
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count();
        oursSeconds += a;
        sdlSeconds += std::chrono::duration<double>(t2 - t1).count();
        // With UseManualTime this is the time the benchmark reports, and it holds our frame alone;
        // SDL's time appears only in the counters.
        state.SetIterationTime(a);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursSeconds / n * 1000;
    state.counters["sdl_ms"] = sdlSeconds / n * 1000;
    state.counters["ratio"] = oursSeconds / sdlSeconds;
    state.counters["draw_calls"] = static_cast<double>(ours->lastFrame().numDrawCalls());
    state.counters["sprites"] = SPRITES;
    state.SetLabel(ours->description() + " / SDL " + sdl->driver());
}
BENCHMARK(BM_SpritesAgainstRenderGeometry)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The CPU side alone: walk, transforms and batching of the same scene.
void BM_SceneWalk(benchmark::State& state) {
    Stage stage;
    stage.setSize(WIDTH, HEIGHT);
    NullRenderer renderer(stage);
    renderer.start(RendererConfig{});
    Scene scene(renderer, sprites());
    for (auto _ : state) {
        // The turn is inside the timed loop here, so its cost counts, unlike in the GPU case.
        scene.turn(0.01);
        renderer.render();
        benchmark::DoNotOptimize(renderer.lastFrame().vertices().data());
    }
    state.counters["sprites"] = SPRITES;
    state.counters["draw_calls"] = static_cast<double>(renderer.lastFrame().numDrawCalls());
}
BENCHMARK(BM_SceneWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
