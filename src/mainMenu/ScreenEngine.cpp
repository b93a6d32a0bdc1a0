/*
 * Builds one container holding the scenery and a transparent press area, and steers which screen
 * is active. _changeScreen lets the base class record the keys, then swaps m_current; m_showed
 * decides whether the new screen is activated at once or left for _show. _update reaches the
 * screen and the scenery only while the menu is shown. _remove drops the gui manager, after which
 * no method touches its layer.
 */
#include "mainMenu/ScreenEngine.h"

#include <algorithm>

#include "config/GraphicsDatabase.h"
#include "foundation/Constants.h"
#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"

namespace morvi::mainMenu {

namespace {
constexpr double GESTURE_OFFSET_X = 150;
constexpr double GESTURE_OFFSET_Y = 170;
}  // namespace

ScreenEngine::ScreenEngine(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                           const platform::Runtime& runtime)
    : m_globalStage(globalStage),
      m_guiManager(&guiManager),
      m_runtime(runtime),
      m_gestureArea(std::make_unique<gui::ShapeClassic>(GESTURE_WIDTH, GESTURE_HEIGHT)),
      m_container(gui::StaticManager::_getSpriteGUI(gui::LayerConfig::SCREEN_MAIN_MENU_BACKGROUND)) {
    m_container->mouseEnabled(true);
    m_container->mouseChildren(true);
    o_createScenery();
    gstage::GSpriteElementary* area = m_gestureArea->_getGraphics();
    area->alpha(0);
    area->mouseEnabled(true);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_CENTER_HORIZONTAL, *area, GESTURE_OFFSET_X,
                                       GESTURE_OFFSET_Y);
    // Added after the scenery, so the press area lies in front of it.
    m_container->addChild(*area);
    m_gestureSlot = area->mouseDown().connect([this](const platform::NodeMouseEvent&) { o_gesturePress(); });
}

ScreenEngine::~ScreenEngine() {
    if (m_guiManager) m_guiManager->_getLayer()._removeChild(m_container);
    // Children are detached before the objects that supplied them are reset, so the container goes
    // back to the StaticManager without pointers to destroyed graphics.
    m_container->removeChildren();
    m_gestureArea.reset();
    m_bgHappyFishes.reset();
    m_bgFishes.reset();
    m_background.reset();
    gui::StaticManager::_setSpriteGUI(m_container);
}

void ScreenEngine::o_createScenery() {
    m_background = std::make_unique<graphics::MainMenuBackground>();
    m_bgFishes = std::make_unique<graphics::BgFishes>();
    m_bgHappyFishes = std::make_unique<graphics::BgHappyFishes>();
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_CENTER_HORIZONTAL, *m_bgFishes->_getGraphics(), -270,
                                       110);
    // The fishes a little dimmer and bluer than the sea floor.
    for (platform::Node* fishes : {static_cast<platform::Node*>(m_bgHappyFishes->_getGraphics()),
                                   static_cast<platform::Node*>(m_bgFishes->_getGraphics())}) {
        fishes->red(0.85);
        fishes->green(0.85);
        fishes->blue(1);
    }
    for (platform::Node* node : {static_cast<platform::Node*>(m_background->_getGraphics()),
                                 static_cast<platform::Node*>(m_bgFishes->_getGraphics()),
                                 static_cast<platform::Node*>(m_bgHappyFishes->_getGraphics())}) {
        // The scenery takes no mouse input, which leaves the presses to the gesture area.
        node->mouseEnabled(false);
        node->mouseChildren(false);
        m_container->addChild(*node);
    }
}

void ScreenEngine::o_gesturePress() {
    m_pressTimes.push_back(m_runtime.getTimer());
    // Only the newest presses matter.
    if (m_pressTimes.size() > SECRET_PRESSES + 1) m_pressTimes.erase(m_pressTimes.begin());
    // With 16 times kept, the index is 16 - 14 = 2, so the test spans the newest 14 presses, which
    // is 13 gaps. Presses 260 ms apart give 3380 ms and pass; 270 ms apart give 3510 ms and fail,
    // and the next press moves the window on by one.
    if (m_pressTimes.size() > SECRET_PRESSES &&
        m_pressTimes.back() - m_pressTimes[m_pressTimes.size() - SECRET_WINDOW_PRESSES] < SECRET_WINDOW_MS) {
        // Emptied first, so another signal needs 16 fresh presses.
        m_pressTimes.clear();
        SIGNAL_OPEN_SECRED.dispatch();
    }
}

void ScreenEngine::_changeScreen(const std::string& id, std::int32_t type) {
    ScreenEnginePrototype::_changeScreen(id, type);
    if (m_current) m_current->_deactivate();
    // The id must be registered, as _getScreen throws otherwise. A screen that is not a
    // ScreenDefault gives null: nothing is activated, and the null checks elsewhere skip it. While
    // the menu is hidden the screen is only remembered.
    auto* next = dynamic_cast<ScreenDefault*>(&_getScreen(id));
    if (next && m_showed) next->_activate();
    m_current = next;
}

void ScreenEngine::_show() {
    if (m_guiManager) m_guiManager->_getLayer()._addChild(m_container);
    if (m_current) m_current->_activate();
    m_showed = true;
}

void ScreenEngine::_hide() {
    if (m_guiManager) m_guiManager->_getLayer()._removeChild(m_container);
    // m_current is kept, so a later _show activates the same screen again.
    if (m_current) m_current->_deactivate();
    m_showed = false;
}

void ScreenEngine::_update() {
    if (!m_showed) return;
    if (m_current) m_current->_update();
    m_background->_update();
    m_bgFishes->_update();
    m_bgHappyFishes->_update();
}

void ScreenEngine::_remove() {
    if (m_guiManager) m_guiManager->_getLayer()._removeChild(m_container);
    if (m_current) m_current->_deactivate();
    m_guiManager = nullptr;
}

}  // namespace morvi::mainMenu
