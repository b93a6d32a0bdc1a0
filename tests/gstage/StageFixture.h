#pragma once
// The in-game stage on the null renderer and the headless runtime, started
// the way the application starts it, and an animation that lets a test
// reach the stage's managers and watch its own calls.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/GlobalStage.h"
#include "gstage/Animation.h"
#include "gstage/GStageII.h"
#include "gstage/GStageStart.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Picture.h"
#include "platform/runtime/HeadlessRuntime.h"

namespace morvi::gstage::test {

inline platform::Picture solid(int w, int h) {
    platform::Picture p(w, h);
    for (auto& c : p.rgba) c = 0xFF;
    return p;
}

struct StageFixture {
    platform::HeadlessRuntime runtime;
    foundation::GlobalStage hub{&runtime.stage()};
    platform::NullRenderer renderer{runtime.stage()};
    GStageStart start{renderer, runtime, hub};

    explicit StageFixture(std::int32_t width = 800, std::int32_t height = 480) { start._init(width, height); }
    ~StageFixture() { hub._dispose(); }

    GStageII& stage() { return *start._gStageInGame(); }
    std::shared_ptr<platform::Texture> texture(const std::string& id, int w = 30, int h = 30) {
        return renderer.textures().createTexture(id, solid(w, h));
    }
    // A press and a release at screen pixels, each delivered on a frame of its own.
    void tap(double x, double y) {
        runtime.pointerDown(x, y);
        runtime.step();
        runtime.pointerUp(x, y);
        runtime.step();
    }
};

class Probe : public Animation {
public:
    using Animation::_m_animationManager;
    using Animation::_m_button;
    using Animation::_m_globalEffectManager;
    using Animation::_m_layer;
    using Animation::_m_sheet;
    using Animation::_m_sprite;
    using Animation::_m_timeOut;
    using Animation::_m_tween;

    explicit Probe(std::string name = {}, std::string* log = nullptr) : m_name(std::move(name)), m_log(log) {}

    void _init() override {
        Animation::_init();
        if (m_log) *m_log += "init " + m_name + ",";
        if (onInit) onInit(*this);
    }
    void _update() override {
        if (m_log) *m_log += m_name + ",";
        ++updates;
        if (onUpdate) onUpdate(*this);
    }

    std::function<void(Probe&)> onInit;
    std::function<void(Probe&)> onUpdate;
    int updates = 0;

private:
    std::string m_name;
    std::string* m_log;
};

}  // namespace morvi::gstage::test
