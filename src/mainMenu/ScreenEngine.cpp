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
    m_container->addChild(*area);
    m_gestureSlot = area->mouseDown().add([this](const platform::NodeMouseEvent&) { o_gesturePress(); });
}

ScreenEngine::~ScreenEngine() {
    m_gestureArea->_getGraphics()->mouseDown().remove(m_gestureSlot);
    if (m_guiManager) m_guiManager->_getLayer()._removeChild(m_container);
    m_container->removeChildren();
    m_gestureArea.reset();
    gui::StaticManager::_setSprite(m_background);
    gui::StaticManager::_setSpriteGUI(m_container);
}

void ScreenEngine::o_createScenery() {
    // The background covers the stage whatever its shape.
    using foundation::Constants;
    const double zoom = Constants::_CAMERA_ZOOM > 0 ? Constants::_CAMERA_ZOOM : 1;
    const double W = Constants::_STAGE_WIDTH * zoom;
    const double H = Constants::_STAGE_HEIGHT * zoom;
    m_background = gui::StaticManager::_getSprite(config::GraphicsDatabase::_getTextureByString("mainBackGroundClassic"));
    m_background->mouseEnabled(false);
    // Placed by its top-left corner: the in-game background shows the same
    // picture, and a registration point lives in the shared picture.
    double x = W / 2, y = H / 2;
    if (m_background->_getGTexture()) {
        m_background->_setPivotOnTextureByPercent(0, 0);
        const platform::Texture& picture = *m_background->_getGTexture();
        const auto& frame = picture.frame();
        const double sf = picture.scaleFactor();
        // A picture made without trim data has no untrimmed size: its own.
        const double w = frame.untrimmedWidth > 0 ? frame.untrimmedWidth * sf : picture.displayWidth();
        const double h = frame.untrimmedHeight > 0 ? frame.untrimmedHeight * sf : picture.displayHeight();
        double cover = 1;
        if (w > 0 && h > 0) {
            cover = std::max({1.0, W / w, H / h});
            m_background->_setScale(cover, cover);
        }
        x = (W - w * cover) / 2;
        y = (H - h * cover) / 2;
    }
    m_background->x(x);
    m_background->y(y);
    m_container->addChild(*m_background);
}

void ScreenEngine::o_gesturePress() {
    m_pressTimes.push_back(m_runtime.getTimer());
    // Only the newest presses matter.
    if (m_pressTimes.size() > SECRET_PRESSES + 1) m_pressTimes.erase(m_pressTimes.begin());
    if (m_pressTimes.size() > SECRET_PRESSES &&
        m_pressTimes.back() - m_pressTimes[m_pressTimes.size() - SECRET_WINDOW_PRESSES] < SECRET_WINDOW_MS) {
        m_pressTimes.clear();
        SIGNAL_OPEN_SECRED.dispatch();
    }
}

void ScreenEngine::_changeScreen(const std::string& id, std::int32_t type) {
    ScreenEnginePrototype::_changeScreen(id, type);
    if (m_current) m_current->_deactivate();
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
    if (m_current) m_current->_deactivate();
    m_showed = false;
}

void ScreenEngine::_update() {
    if (!m_showed) return;
    if (m_current) m_current->_update();
    // The animated scenery updates here once it lands.
}

void ScreenEngine::_remove() {
    if (m_guiManager) m_guiManager->_getLayer()._removeChild(m_container);
    if (m_current) m_current->_deactivate();
    m_guiManager = nullptr;
}

}  // namespace morvi::mainMenu
