#pragma once
// A level's stage for the piece views and their mediators: the in-game
// stage on the null renderer with the screen metrics of a 1140 x 720
// window, a small picture for every sprite name and a four-picture burst
// sheet, the shared pools, and a fixed random source.

#include <cstdint>
#include <memory>
#include <string>

#include "config/AnimationkontextNames.h"
#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "foundation/ScreenMetrics.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/GStageII.h"
#include "gstage/GStageStart.h"
#include "gstage/GraphicsDatabase.h"
#include "gstage/LayerManager.h"
#include "gui/StaticManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "support/GuiWorld.h"

namespace morvi::graphics::test {

struct PresentFixture {
    static constexpr std::int32_t WIDTH = 1140;
    static constexpr std::int32_t HEIGHT = 720;

    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    platform::NullRenderer renderer{runtime.stage()};
    gstage::GStageStart start{renderer, runtime, hub};
    double nextRandom = 0.5;

    PresentFixture() {
        foundation::ScreenMetrics::Input in;
        in.stageWidth = WIDTH;
        in.stageHeight = HEIGHT;
        in.adFree = true;
        foundation::ScreenMetrics::_apply(foundation::ScreenMetrics::_compute(in));
        foundation::Constants::_X_GRID_LENGTH = 6;
        foundation::Constants::_Y_GRID_LENGTH = 6;
        start._init(WIDTH, HEIGHT);
        stage()._zoom(1 / foundation::Constants::_CAMERA_ZOOM);
        stage()._setPosition(0, 0);
        testsupport::GuiWorld::pools();
        auto db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        for (const auto& [name, field] : config::BitmapkontextNames::_fields())
            *field = db->_addTexture(std::string(name), renderer.textures().createTexture(std::string(name), picture()));
        gstage::GraphicsDatabase::FrameList boom;
        for (int i = 0; i < 4; ++i)
            boom.push_back(renderer.textures().createTexture("boomFrame" + std::to_string(i), picture()));
        config::AnimationkontextNames::boomClassic_000 = db->_addAnimation(boom);
        db->fixTables();
        config::GraphicsDatabase::_setDatabase(db);
        AnimationRandom::_setRandom([this] { return nextRandom; });
    }
    ~PresentFixture() {
        hub._dispose();
        AnimationKeeper::_collect();
    }

    static platform::Picture picture() {
        platform::Picture p(16, 16);
        for (auto& c : p.rgba) c = 0xFF;
        return p;
    }

    gstage::GStageII& stage() { return *start._gStageInGame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage()._update();
    }
    // Screen pixels of a stage point.
    static double screenX(double x) { return x / foundation::Constants::_CAMERA_ZOOM; }
    static double screenY(double y) { return y / foundation::Constants::_CAMERA_ZOOM; }
    // A press and a release at a stage point, each on a frame of its own.
    void tap(double x, double y) {
        runtime.pointerDown(screenX(x), screenY(y));
        runtime.step();
        runtime.pointerUp(screenX(x), screenY(y));
        runtime.step();
    }
};

}  // namespace morvi::graphics::test
