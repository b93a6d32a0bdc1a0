#pragma once
// Shows exactly one registered screen at a time while the menu is on screen,
// draws the menu scenery behind the screens, updates the current screen once
// a frame and listens for the hidden gesture that asks for the coupon
// dialog. Screen changes are immediate: the transition type is carried but
// nothing is drawn for it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "graphics/background/BgFishes.h"
#include "graphics/background/BgHappyFishes.h"
#include "graphics/background/MainMenuBackground.h"
#include "gstage/GSpriteElementary.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "gui/ShapeClassic.h"
#include "mainMenu/ScreenDefault.h"
#include "mainMenu/ScreenEnginePrototype.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class ScreenEngine : public ScreenEnginePrototype {
public:
    // Presses kept for the gesture, and the span its last ones must beat.
    static constexpr std::size_t SECRET_PRESSES = 15;
    static constexpr std::size_t SECRET_WINDOW_PRESSES = 14;
    static constexpr std::int64_t SECRET_WINDOW_MS = 3500;
    static constexpr std::int32_t GESTURE_WIDTH = 150;
    static constexpr std::int32_t GESTURE_HEIGHT = 180;

    // The runtime's millisecond timer times the gesture.
    ScreenEngine(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage, const platform::Runtime& runtime);
    ~ScreenEngine() override;

    void _changeScreen(const std::string& id, std::int32_t type) override;
    void _show();
    void _hide();
    void _update() override;
    const std::optional<std::string>& _getCurrentScreenId() const { return _currentScreenId; }
    void _remove();

    bool _isShowed() const { return m_showed; }
    graphics::MainMenuBackground* _getBackground() const { return m_background.get(); }
    gui::GSpriteGUI* _getContainer() const { return m_container; }
    gstage::GSpriteElementary* _getGestureArea() const { return m_gestureArea->_getGraphics(); }

    foundation::IGlobalStage& m_globalStage;
    platform::Signal<> SIGNAL_OPEN_SECRED;

private:
    void o_createScenery();
    void o_gesturePress();

    gui::GUIManager* m_guiManager;
    const platform::Runtime& m_runtime;
    ScreenDefault* m_current = nullptr;
    bool m_showed = false;
    std::vector<std::int64_t> m_pressTimes;
    // The sea floor, the big fishes and the small ones, back to front.
    std::unique_ptr<graphics::MainMenuBackground> m_background;
    std::unique_ptr<graphics::BgFishes> m_bgFishes;
    std::unique_ptr<graphics::BgHappyFishes> m_bgHappyFishes;
    std::unique_ptr<gui::ShapeClassic> m_gestureArea;
    gui::GSpriteGUI* m_container;
    platform::Connection m_gestureSlot;
};

}  // namespace morvi::mainMenu
