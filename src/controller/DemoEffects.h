#pragma once
// The developer view of --demo-effects: the in-game effects, the reward
// bubbles, the stars and flares and the logo, one scene after another
// (SCENE_FRAMES each, then from the start again), each named in the corner,
// so that a headless screenshot at a chosen frame shows one of them, over
// the in-game background of the current skin (--skin chooses it).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GlobalStage.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/GStageII.h"
#include "gui/GUIManager.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"

namespace morvi::fonts {
class MTextField;
}
namespace morvi::graphics {
class AnimationFactory;
}

namespace morvi::controller {

class MainMobilePreview;

class DemoEffects {
public:
    static constexpr std::int32_t SCENE_FRAMES = 100;

    static bool _wanted(const platform::CommandLine& options) { return options.demoEffects; }
    static bool _open(MainMobilePreview& game, const platform::CommandLine& options);

    DemoEffects(platform::Runtime& runtime, gstage::GStageII& stage, gui::GUIManager& gui,
                foundation::IGlobalStage& hub);
    ~DemoEffects();
    DemoEffects(const DemoEffects&) = delete;
    DemoEffects& operator=(const DemoEffects&) = delete;

    // One frame: the current scene's timed starts.
    void _update();

private:
    struct Scene {
        std::string name;
        // Called on every frame of the scene with its frame number, from 0.
        std::function<void(std::int32_t frame)> step;
    };
    // The current skin's in-game background in place of the plain picture.
    void o_showBackground(graphics::AnimationFactory* factory);
    void o_buildScenes();
    void o_clearDecorations();
    void o_label(const std::string& text);

    platform::Runtime& m_runtime;
    gstage::GStageII& m_stage;
    gui::GUIManager& m_gui;
    foundation::IGlobalStage& m_hub;
    std::vector<Scene> m_scenes;
    std::int32_t m_frame = 0;
    std::unique_ptr<gstage::GSpriteGstage> m_backdrop;
    std::unique_ptr<gstage::Animation> m_background;
    gui::GSpriteGUI* m_decorations = nullptr;
    fonts::MTextField* m_label = nullptr;
    std::int32_t m_coins = 0;
    // What the current scene shows besides its self-ending effects.
    std::vector<std::shared_ptr<void>> m_keep;
    platform::ConnectionList m_sceneConnections;
    // Last: it ends before what its listener uses.
    platform::Connection m_frameSlot;
};

}  // namespace morvi::controller
