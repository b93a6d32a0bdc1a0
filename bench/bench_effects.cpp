// CPU cost of a frame of the busiest effect moment (an implosion of eight
// fish, a transform chain with its start burst and sparks, three reward
// bubbles and a coin flare in flight) and of the menu scenery alone: the
// in-game stage update, the shared tweens and a scene walk of the null
// renderer (draw hooks included). Counter "budget" = frame time / 25 ms.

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
#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace {

using namespace morvi;
namespace g = morvi::graphics;

struct World {
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    platform::NullRenderer renderer{runtime.stage()};
    gstage::GStageStart start{renderer, runtime, hub};

    World() {
        start._init(800, 480);
        if (!gui::StaticManager::spritePool()) gui::StaticManager::_init([] { return 0.5; });
        platform::Picture p(64, 64);
        for (auto& c : p.rgba) c = 0xFF;
        auto db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        for (const auto& [name, field] : config::BitmapkontextNames::_fields())
            *field = db->_addTexture(std::string(name), renderer.textures().createTexture(std::string(name), p));
        db->fixTables();
        config::GraphicsDatabase::_setDatabase(db);
        gui::PositionManager::_setDefinitions(gui::MobilePositionDefinitions()._getDefinitions());
        gui::PositionManager::_init(800, 480, 1);
        foundation::Constants::_STAGE_WIDTH = 800;
        foundation::Constants::_STAGE_HEIGHT = 480;
        foundation::Constants::_CAMERA_ZOOM = 1;
        foundation::Constants::_TILE_SIZE = 76;
        foundation::Constants::_TILE_SPACE = 2;
    }
    ~World() {
        hub._dispose();
        config::GraphicsDatabase::_setDatabase(nullptr);
    }
    gstage::GStageII& stage() { return *start._gStageInGame(); }
    void frame() {
        stage()._update();
        gui::StaticManager::_update();
        renderer.render();
    }
};

double cellX(int c) { return 60 + 78 * c; }
double cellY(int r) { return 40 + 78 * r; }

// Starts the whole moment again every 60 frames, so that it never thins out.
void heaviest(World& w, int frame) {
    if (frame % 60 != 0) return;
    for (int i = 0; i < 8; ++i) {
        auto light = std::make_unique<g::TweenImplosionParticle>();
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
    for (int i = 0; i < 5; ++i) {
        auto bolt = std::make_unique<g::TweenLight>();
        bolt->_setPosition(cellX(i), cellY(4));
        bolt->_setGoalPosition(cellX(i + 1), cellY(5));
        g::AnimationKeeper::_play(w.stage(), std::move(bolt));
    }
}

void report(benchmark::State& state, double seconds, std::int64_t frames) {
    const double perFrame = frames > 0 ? seconds / static_cast<double>(frames) : 0;
    state.counters["ms_per_frame"] = perFrame * 1000;
    state.counters["budget"] = perFrame / 0.025;
}

void BM_HeaviestEffectMoment(benchmark::State& state) {
    World w;
    g::BubbleCollectAnimation collect(w.runtime, 20);
    w.renderer.root().addChild(collect);
    int frame = 0;
    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        heaviest(w, frame);
        if (frame % 60 == 0) collect._breakBubble(400, 300, 0);
        w.frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
        ++frame;
    }
    report(state, seconds, frames);
    w.renderer.root().removeChild(collect);
}
BENCHMARK(BM_HeaviestEffectMoment);

void BM_MenuScenery(benchmark::State& state) {
    World w;
    g::MainMenuBackground scene;
    g::BgFishes fishes;
    g::BgHappyFishes happy;
    g::Foreground veil;
    for (platform::Node* n : {static_cast<platform::Node*>(scene._getGraphics()),
                              static_cast<platform::Node*>(fishes._getGraphics()),
                              static_cast<platform::Node*>(happy._getGraphics()),
                              static_cast<platform::Node*>(veil._getGraphics())})
        w.renderer.root().addChild(*n);
    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        scene._update();
        fishes._update();
        happy._update();
        w.frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, seconds, frames);
    w.renderer.root().removeChildren();
}
BENCHMARK(BM_MenuScenery);

}  // namespace
