/*
 * Puts a menu screen's label, button column and back button on the GUI layer and turns clicks into
 * screen changes. Buttons that lead to a screen carry its id as user data; the click hands it to
 * o_changeScreenTo, which starts the change. Activation and deactivation add and remove the main
 * node and the back button's holder together. Both nodes are borrowed from StaticManager and go
 * back to it in the destructor.
 */
#include "mainMenu/ScreenDefault.h"

#include <utility>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionsDefinition.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::mainMenu {

namespace {
constexpr double LABEL_X = 150;
constexpr std::int32_t LABEL_SIZE = 24;
constexpr std::int32_t BUTTON_FONT = 24;
constexpr std::int32_t BUTTON_LABEL_SHIFT_Y = 3;
constexpr std::int32_t BACK_ICON_SHIFT_X = 26;
constexpr std::int32_t BACK_ICON_SHIFT_Y = 13;
}  // namespace

ScreenDefault::ScreenDefault(gui::GUIManager& guiManager, std::string idScreen)
    : ScreenPrototype(std::move(idScreen)),
      m_guiManager(guiManager),
      m_graphics(gui::StaticManager::_getSpriteGUI(gui::LayerConfig::SCREEN_BUTTON)),
      m_text(fonts::GFont::_getFont(fonts::MTextFieldManager::_BIG_NOODLE, LABEL_SIZE, 0x000000)) {
    m_graphics->mouseEnabled(true);
    m_graphics->mouseChildren(true);
    // A new screen starts switched off and outside the layer; only _activate shows it.
    m_graphics->active(false);
    m_text->x(LABEL_X);
    m_text->y(0);
    m_graphics->addChild(*m_text);
}

// Order matters here: the nodes leave the layer, the buttons are destroyed, and each node is
// emptied before it is handed back, so nothing of this screen is still attached when the node is
// used again.
ScreenDefault::~ScreenDefault() {
    m_guiManager._getLayer()._removeChild(m_graphics);
    if (m_backHolder) {
        m_guiManager._getLayer()._removeChild(m_backHolder);
        m_backHolder->removeChildren();
    }
    // The buttons give their pooled roots back themselves.
    m_backButton.reset();
    if (m_backHolder) gui::StaticManager::_setSpriteGUI(m_backHolder);
    m_buttons.clear();
    m_graphics->removeChildren();
    gui::StaticManager::_setSpriteGUI(m_graphics);
}

void ScreenDefault::_setLabel(const std::string& text) { m_text->_setText(text); }

void ScreenDefault::_activate() {
    m_graphics->active(true);
    m_guiManager._getLayer()._addChild(m_graphics);
    // Screens that never called _setBackButton have no holder.
    if (m_backHolder) {
        m_backHolder->active(true);
        m_guiManager._getLayer()._addChild(m_backHolder);
    }
}

void ScreenDefault::_deactivate() {
    m_graphics->active(false);
    m_guiManager._getLayer()._removeChild(m_graphics);
    if (m_backHolder) {
        m_backHolder->active(false);
        m_guiManager._getLayer()._removeChild(m_backHolder);
    }
}

gui::ButtonMorvi* ScreenDefault::_addButtonChangeScreen(const std::string& textKey, const std::string& targetId,
                                                        std::int32_t align) {
    return _addButton(
        textKey, [this](const gstage::UserData& target) { o_changeScreenTo(target); }, targetId, false, false,
        align);
}

// The returned pointer is not owned by the caller and lasts as long as the screen, even when later
// buttons move the vector's contents, because the vector holds pointers. With onBegin the button
// becomes the first of the column and the others shift by one row. An empty callback leaves the
// button without a click handler from here.
gui::ButtonMorvi* ScreenDefault::_addButton(const std::string& textKey, Callback callback, gstage::UserData userData,
                                            bool onBegin, bool disableDefaultSound, std::int32_t align) {
    auto button = std::make_unique<gui::ButtonMorvi>(std::move(userData), gui::MorviShape::SIZE_1, BUTTON_FONT, 0,
                                                     BUTTON_LABEL_SHIFT_Y);
    button->_disableDefaultSound = disableDefaultSound;
    gui::ButtonMorvi* made = button.get();
    if (onBegin) m_buttons.insert(m_buttons.begin(), std::move(button));
    else m_buttons.push_back(std::move(button));
    localisation::Localization::_mapAndUpdateBasic(made->_text, textKey);
    // The whole column is placed again, not just the new button, since an insertion at the front
    // changes every index. The align of the latest call therefore applies to all the buttons.
    o_layoutColumn(align);
    m_graphics->addChild(*made->_getGraphics());
    if (callback) made->SIGNAL_CLICK.add(std::move(callback));
    return made;
}

void ScreenDefault::o_layoutColumn(std::int32_t align) {
    using gui::PositionsDefinition;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        platform::Node& node = *m_buttons[i]->_getGraphics();
        // With align 0 the rows run downwards: the third button (i = 2) gets 152 + 120 = 272.
        // Otherwise they run upwards from the bottom anchor, the same button getting -152 - 90 =
        // -242, so the first button is the lowest.
        const double row = COLUMN_ROW * static_cast<double>(i);
        node.y(0);
        if (align == 0)
            gui::PositionManager::_setPosition(PositionsDefinition::_MAIN_MENU_BUTTONS, node, COLUMN_LEFT,
                                               row + COLUMN_TOP);
        else
            gui::PositionManager::_setPosition(PositionsDefinition::_ALIGN_CENTER_BOTTOM, node, COLUMN_LEFT,
                                               -row - COLUMN_BOTTOM);
    }
}

void ScreenDefault::o_changeScreen(const std::string& screenId) { ScreenPrototype::o_changeScreen(screenId); }

// User data that holds no string is ignored. The call goes through the virtual o_changeScreen, so
// a subclass that overrides it also receives clicks from the column and the back button.
void ScreenDefault::o_changeScreenTo(const gstage::UserData& target) {
    if (const std::string* id = target.get<std::string>()) o_changeScreen(*id);
}

void ScreenDefault::_setBackButton(const std::string& targetId) {
    m_backButton = std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_1,
                                                          config::BitmapkontextNames::signBack, targetId,
                                                          BACK_ICON_SHIFT_X, BACK_ICON_SHIFT_Y);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_MAIN_MENU_BACK_BUTTON, *m_backButton->_getGraphics());
    // The holder is created on the first call and reused when the back button is replaced.
    if (!m_backHolder) {
        m_backHolder = gui::StaticManager::_getSpriteGUI(gui::LayerConfig::SCREEN_BUTTON, nullptr, BACK_BUTTON_DEPTH);
        m_backHolder->mouseChildren(true);
        // Copies the main node's state, but the holder joins the layer only in _activate, so a
        // screen should set its back button before the base activation runs.
        m_backHolder->active(m_graphics->active());
    }
    m_backHolder->removeChildren();
    m_backHolder->addChild(*m_backButton->_getGraphics());
    m_backButton->SIGNAL_CLICK.add([this](const gstage::UserData& target) { o_changeScreenTo(target); });
}

}  // namespace morvi::mainMenu
