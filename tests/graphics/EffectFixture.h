#pragma once
// The in-game stage on the null renderer and the headless runtime, a texture
// for every sprite name, the shared pools, and a random source that plays
// back the values a test gives it (0.5 once they run out).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/GlobalStage.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/Animation.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/GStageII.h"
#include "gstage/GStageStart.h"
#include "gstage/GraphicsDatabase.h"
#include "gstage/LayerManager.h"
#include "gstage/ManagerPool.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gui/StaticManager.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TtfTextEngine.h"
#include "fonts/GFont.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "support/GuiWorld.h"
#include <filesystem>

namespace morvi::graphics::test {

// Reaches the stage's managers the way an effect does.
class Peek : public gstage::Animation {
public:
    foundation::GTweenManager& tweens() { return *_m_tween; }
    gstage::LayerManager& layers() { return *_m_layer; }
};

struct EffectFixture {
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    platform::NullRenderer renderer{runtime.stage()};
    gstage::GStageStart start{renderer, runtime, hub};
    std::deque<double> randoms;
    std::unique_ptr<platform::TtfTextEngine> textEngine;

    EffectFixture() {
        start._init(800, 480);
        testsupport::GuiWorld::pools();
        platform::Picture p(8, 8);
        for (auto& c : p.rgba) c = 0xFF;
        auto db = std::make_shared<gstage::GraphicsDatabase>(renderer.textures());
        for (const auto& [name, field] : config::BitmapkontextNames::_fields())
            *field = db->_addTexture(std::string(name), renderer.textures().createTexture(std::string(name), p));
        db->fixTables();
        config::GraphicsDatabase::_setDatabase(db);
        AnimationRandom::_setRandom([this] {
            if (randoms.empty()) return 0.5;
            const double r = randoms.front();
            randoms.pop_front();
            return r;
        });
    }
    ~EffectFixture() {
        hub._dispose();
        AnimationKeeper::_collect();
    }

    // The text fields of the shipped fonts, and the layout of an 800 x 480 screen.
    void useFontsAndLayout() {
        if (!textEngine) textEngine = std::make_unique<platform::TtfTextEngine>(platform::FontRegistry{});
        testsupport::GuiWorld::fonts(*textEngine, renderer.textures());
        testsupport::GuiWorld::layout(800, 480);
    }
    // Drawings of the whole scene: the draw-driven decorations step once each.
    void draw(int n) {
        for (int i = 0; i < n; ++i) renderer.render();
    }

    // A press and a release at screen pixels, each delivered on a frame of its own.
    void tap(double x, double y) {
        runtime.pointerDown(x, y);
        runtime.step();
        runtime.pointerUp(x, y);
        runtime.step();
    }

    gstage::GStageII& stage() { return *start._gStageInGame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage()._update();
    }
    std::int32_t spritesOut() const { return gstage::ManagerPool::_sprite->pointer(); }
    std::int32_t tweensRunning() { return Peek().tweens()._totalTweens(); }
    // The pictures of one stage layer, back to front.
    std::vector<gstage::GSpriteGstage*> layer(std::int32_t index) {
        std::vector<gstage::GSpriteGstage*> out;
        auto& l = Peek().layers().layer(index);
        for (std::size_t i = 0; i < l.numChildren(); ++i)
            out.push_back(dynamic_cast<gstage::GSpriteGstage*>(l.getChildAt(i)));
        return out;
    }
};

}  // namespace morvi::graphics::test
