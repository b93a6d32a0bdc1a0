// Cost of a frame of the busiest effect moment (an implosion of eight fish,
// a transform chain with its start burst and sparks, three reward bubbles
// and a coin flare in flight) and of the menu scenery alone: the in-game
// stage update, the shared tweens and a scene walk of the null renderer
// (draw hooks included) over 64 x 64 placeholder pictures; and the same on
// the game's built atlases drawn by the GPU renderer offscreen (Mesa), each
// frame waited for, so that the pixels filled count too ("OnRealAtlases").
// Counter "budget" = frame time / 25 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/EletricParticle.h"
#include "graphics/animations/TweenImplosionParticle.h"
#include "graphics/animations/TweenLight.h"
#include "graphics/animations/TweenLightStartBoom.h"
#include "graphics/background/BgFishes.h"
#include "graphics/background/BgHappyFishes.h"
#include "graphics/background/MainMenuBackground.h"
#include "graphics/background/Foreground.h"
#include "graphics/bubbleReward/BubbleCollectAnimation.h"
#include "gstage/GStageStart.h"
#include "gstage/GraphicsDatabase.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "BuiltAtlases.h"
#include "platform/render/GlesRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlPictureDecoder.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace {

using namespace morvi;
namespace g = morvi::graphics;

// Everything one benchmark run needs, built in member order: the hub takes the runtime's stage,
// and the renderer reference is bound to what owned holds, so runtime must stay first and owned
// ahead of renderer and gpu. The constructor also sets process-wide state (the database, positions
// and constants), so two Worlds should not be alive at once.
struct World {
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    std::unique_ptr<platform::Renderer> owned;
    platform::Renderer& renderer;
    // Not owned: the same object as renderer, or null when that is the null renderer.
    platform::GlesRenderer* gpu;
    std::unique_ptr<gstage::GStageStart> start;
    // False when real atlases were asked for but the GPU renderer or the atlases could not be had;
    // to be checked before the first frame.
    bool ready = true;

    // Placeholders on the null renderer, or the built atlases on the GPU.
    explicit World(bool realAtlases = false)
        : owned(o_renderer(runtime, realAtlases)), renderer(*owned),
          gpu(dynamic_cast<platform::GlesRenderer*>(owned.get())) {
        runtime.stage().setSize(800, 480);
        start = std::make_unique<gstage::GStageStart>(renderer, runtime, hub);
        start->_init(800, 480);
        // The sprite pool is static and outlasts a World, so a later World that finds one keeps
        // it. The callback gives a constant 0.5, the same in every run.
        if (!gui::StaticManager::spritePool()) gui::StaticManager::_init([] { return 0.5; });
        std::shared_ptr<gstage::GraphicsDatabase> db;
        if (realAtlases) {
            db = gpu ? bench::loadBuiltAtlases(renderer.textures(), platform::SdlPictureDecoder(), MORVI_BUILD_ROOT)
                     : nullptr;
            ready = db != nullptr;
        } else {
            platform::Picture p(64, 64);
            // All four channels at 0xFF make every placeholder pixel opaque white.
            for (auto& c : p.rgba) c = 0xFF;
            db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
            // Every name gets a texture of its own, though all are made from the one picture, and
            // the field behind the name is pointed at it.
            for (const auto& [name, field] : config::BitmapkontextNames::_fields())
                *field = db->_addTexture(std::string(name), renderer.textures().createTexture(std::string(name), p));
            db->fixTables();
        }
        config::GraphicsDatabase::_setDatabase(db);
        gui::PositionManager::_setDefinitions(gui::MobilePositionDefinitions()._getDefinitions());
        gui::PositionManager::_init(800, 480, 1);
        foundation::Constants::_STAGE_WIDTH = 800;
        foundation::Constants::_STAGE_HEIGHT = 480;
        foundation::Constants::_CAMERA_ZOOM = 1;
        foundation::Constants::_TILE_SIZE = 76;
        foundation::Constants::_TILE_SPACE = 2;
    }
    // Runs before the members are destroyed, so the global database is taken away while the
    // renderer whose textures it was built on still exists.
    ~World() {
        hub._dispose();
        config::GraphicsDatabase::_setDatabase(nullptr);
    }
    gstage::GStageII& stage() { return *start->_gStageInGame(); }
    void frame() {
        stage()._update();
        gui::StaticManager::_update();
        renderer.render();
        if (gpu) gpu->finish();
    }

private:
    // Static, because it runs in the initializer list before the members after owned exist.
    // Without an offscreen GPU it falls back to the null renderer; gpu is then null, which the
    // constructor turns into ready = false.
    static std::unique_ptr<platform::Renderer> o_renderer(platform::HeadlessRuntime& runtime, bool gpu) {
        if (gpu) {
            std::string error;
            if (auto offscreen = platform::GlesRenderer::offscreen(runtime.stage(), 800, 480, error)) return offscreen;
        }
        return std::make_unique<platform::NullRenderer>(runtime.stage());
    }
};

// The step of 78 is the 76 tile plus the 2 space set in World: column 3 is at 60 + 234 = 294, row
// 3 at 40 + 234 = 274.
double cellX(int c) { return 60 + 78 * c; }
double cellY(int r) { return 40 + 78 * r; }

// Starts the whole moment again every 60 frames, so that it never thins out.
void heaviest(World& w, int frame) {
    if (frame % 60 != 0) return;
    for (int i = 0; i < 8; ++i) {
        auto light = std::make_unique<g::TweenImplosionParticle>();
        // Fills a 3 x 3 block row by row up to i = 7 at column 1, row 2, leaving out the last
        // corner. The light of i = 4 starts on the goal itself.
        light->_setPosition(cellX(i % 3), cellY(i / 3));
        light->_setGoalPosition(cellX(1), cellY(1));
        g::AnimationKeeper::_play(w.stage(), std::move(light));
    }
    auto boom = std::make_unique<g::TweenLightStartBoom>();
    boom->_setPosition(cellX(3), cellY(3));
    g::AnimationKeeper::_play(w.stage(), std::move(boom));
    auto sparks = std::make_unique<g::EletricParticle>(18, 20);
    sparks->_setPosition(cellX(3), cellY(3));
    g::AnimationKeeper::_play(w.stage(), std::move(sparks));
    // Five diagonal bolts, each one cell right and down; the last runs from (372, 352) to (450,
    // 430), still inside the 800 x 480 stage.
    for (int i = 0; i < 5; ++i) {
        auto bolt = std::make_unique<g::TweenLight>();
        bolt->_setPosition(cellX(i), cellY(4));
        bolt->_setGoalPosition(cellX(i + 1), cellY(5));
        g::AnimationKeeper::_play(w.stage(), std::move(bolt));
    }
}

// With 2 s over 400 frames this gives 5 ms per frame and a budget of 0.2. Zero frames report 0
// rather than divide by zero.
void report(benchmark::State& state, double seconds, std::int64_t frames) {
    const double perFrame = frames > 0 ? seconds / static_cast<double>(frames) : 0;
    state.counters["ms_per_frame"] = perFrame * 1000;
    state.counters["budget"] = perFrame / 0.025;
}

void BM_HeaviestEffectMoment(benchmark::State& state, bool realAtlases) {
    World w(realAtlases);
    if (!w.ready) return state.SkipWithError("no GPU renderer or no built atlases");
    g::BubbleCollectAnimation collect(w.runtime, 20);
    w.renderer.root().addChild(collect);
    int frame = 0;
    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        heaviest(w, frame);
        // Same beat as heaviest(), so both begin at frame 0 and again at 60, 120 and so on. The
        // cost of starting them is inside the timed span and is averaged over all frames.
        if (frame % 60 == 0) collect._breakBubble(400, 300, 0);
        w.frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
        ++frame;
    }
    report(state, seconds, frames);
    // collect is a local declared after w and so dies first; it must leave the scene before that.
    w.renderer.root().removeChild(collect);
}
BENCHMARK_CAPTURE(BM_HeaviestEffectMoment, OnPlaceholders, false);
// Wall time, since time spent waiting for the GPU need not show up as CPU time of this thread.
BENCHMARK_CAPTURE(BM_HeaviestEffectMoment, OnRealAtlases, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MenuScenery(benchmark::State& state, bool realAtlases) {
    World w(realAtlases);
    if (!w.ready) return state.SkipWithError("no GPU renderer or no built atlases");
    g::MainMenuBackground scene;
    g::BgFishes fishes;
    g::BgHappyFishes happy;
    g::Foreground veil;
    // The casts give the list one element type, as the four graphics need not share a static type.
    for (platform::Node* n : {static_cast<platform::Node*>(scene._getGraphics()),
                              static_cast<platform::Node*>(fishes._getGraphics()),
                              static_cast<platform::Node*>(happy._getGraphics()),
                              static_cast<platform::Node*>(veil._getGraphics())})
        w.renderer.root().addChild(*n);
    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // These three are stepped by hand, as w.frame() updates only the in-game stage and the
        // shared tweens. The veil is only drawn.
        scene._update();
        fishes._update();
        happy._update();
        w.frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, seconds, frames);
    // Empties the root while the scenery objects, which are destroyed before w, are still alive.
    w.renderer.root().removeChildren();
}
BENCHMARK_CAPTURE(BM_MenuScenery, OnPlaceholders, false);
BENCHMARK_CAPTURE(BM_MenuScenery, OnRealAtlases, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
