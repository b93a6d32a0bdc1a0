#pragma once
// The dialogs' test screen: a 760 x 480 stage at zoom 1 on the null
// renderer, the game's fonts and shipped atlases, the GUI layers and English
// texts. Made once and kept for the whole run, as the game keeps its dialogs
// (the localisation service holds every bound field for good). Taps are real
// pointer events through the renderer's hit testing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/GlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "gui/LayerConfig.h"
#include "gui/MobilePositionDefinitions.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/runtime/HeadlessRuntime.h"
#include "platform/signals/Signal.h"
#include "platform/text/TtfTextEngine.h"
#include "support/GuiWorld.h"
#include "support/ShippedAtlases.h"
#include "support/TestStateListener.h"
#include "support/GuiWorld.h"

namespace morvi::popUp::test {

inline std::filesystem::path buildRoot() { return testsupport::ShippedAtlases::buildRoot(); }

inline platform::FontRegistry deviceFont() {
    platform::FontRegistry fonts;
    fonts.registerDeviceFont(buildRoot() / "asset" / "fonts");
    return fonts;
}

// A listener for the length of a test: dialogs outlive the tests, their
// signals must not reach a test's locals afterwards.
template <class... Args>
class Listen {
public:
    template <class F>
    Listen(platform::Signal<Args...>& signal, F f) : m_signal(signal), m_id(signal.add(std::move(f))) {}
    ~Listen() { m_signal.remove(m_id); }
    Listen(const Listen&) = delete;
    Listen& operator=(const Listen&) = delete;

private:
    platform::Signal<Args...>& m_signal;
    platform::SlotId m_id;
};

struct DialogScreen {
    static constexpr int W = foundation::Constants::_DEFAULT_WIDTH;
    static constexpr int H = foundation::Constants::_DEFAULT_HEIGHT;

    std::unique_ptr<platform::HeadlessRuntime> runtime;
    std::unique_ptr<platform::NullRenderer> renderer;
    platform::TtfTextEngine engine{deviceFont()};
    std::unique_ptr<foundation::GlobalStage> hub;
    std::unique_ptr<testsupport::ShippedAtlases> atlases;
    gui::GSpriteGUI* guiRoot = nullptr;
    std::unique_ptr<gui::GUIManager> gui;

    DialogScreen() {
        using foundation::Constants;
        platform::HeadlessRuntime::Options o;
        o.width = W;
        o.height = H;
        runtime = std::make_unique<platform::HeadlessRuntime>(o);
        renderer = std::make_unique<platform::NullRenderer>(runtime->stage());
        renderer->start(platform::RendererConfig{});
        hub = std::make_unique<foundation::GlobalStage>(&runtime->stage());
        Constants::_TEXT_SCALE = 1;
        Constants::_STAGE_WIDTH = W;
        Constants::_STAGE_HEIGHT = H;
        Constants::_CAMERA_ZOOM = 1;
        fonts::GFont::_init(true, engine, renderer->textures(), buildRoot() / "asset" / "fonts");
        testsupport::GuiWorld::pools();
        testsupport::GuiWorld::planeRandom() = [this] { return runtime->random(); };
        testsupport::GuiWorld::layout(W, H);
        localisation::Localization::_initLanguages(localisation::Localization::_LNG_ENGLISH);
        atlases = std::make_unique<testsupport::ShippedAtlases>(*runtime, renderer->textures());
        guiRoot = gui::StaticManager::_getSpriteGUI();
        guiRoot->mouseChildren(true);
        renderer->root().addChild(*guiRoot);
        gui = std::make_unique<gui::GUIManager>(gui::LayerConfig::__DEPTH, gui::LayerConfig::_getLayerId(), guiRoot);
        testsupport::TestStateListener::keepFromNow();
    }

    static DialogScreen& get() {
        static DialogScreen* s = new DialogScreen();
        return *s;
    }
    static platform::HeadlessRuntime& rt() { return *get().runtime; }
    static void step(int frames = 1) { rt().step(frames); }
    static void tap(double x, double y) {
        rt().pointerMove(x, y);
        rt().pointerDown(x, y);
        rt().step();
        rt().pointerUp(x, y);
        rt().step();
    }
    // Taps a point given in a node's own frame, wherever the layout put it.
    static void tapAt(const platform::Node& node, double lx = 8, double ly = 8) {
        const auto m = node.worldTransform();
        tap(m.applyX(lx, ly), m.applyY(lx, ly));
    }
    // The middle of a sprite's picture (registration point top-left).
    static void tapMiddle(const gstage::GSpriteElementary& sprite) {
        const auto& t = sprite._getGTexture();
        tapAt(sprite, t ? t->displayWidth() / 2 : 0, t ? t->displayHeight() / 2 : 0);
    }
    static bool loaded() { return get().atlases->loaded(); }
    static void language(const std::string& id) { localisation::Localization::_initLanguages(id); }
};

}  // namespace morvi::popUp::test
