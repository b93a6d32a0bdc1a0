#pragma once
// The base of every menu screen: one GUI node on the screen-button layer, a
// title label, a column of text buttons and a back button (in a node of its
// own, over the screen's sliders). Its nodes are on the layer and switched on
// only while the screen is active.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "gstage/UserData.h"
#include "gui/ButtonMorvi.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "mainMenu/ScreenPrototype.h"

namespace morvi::mainMenu {

class ScreenDefault : public ScreenPrototype {
public:
    static inline const std::string SCREEN_MAIN_MENU = "SCREEN_MAIN_MENU";
    static inline const std::string SCREEN_CREDITS = "SCREEN_CREDITS";
    static inline const std::string SCREEN_PLAY_VIDEO = "SCREEN_PLAY_VIDEO";
    static inline const std::string SCREEN_EXTRA = "SCREEN_EXTRA";
    static inline const std::string SCREEN_LEADERBOARDS = "SCREEN_LEADERBOARDS";
    static inline const std::string SCREEN_ARENA = "SCREEN_ARENA";
    static inline const std::string SCREEN_LEVEL_EDITOR = "SCREEN_LEVEL_EDITOR";
    static inline const std::string SCREEN_CATEGORIES = "SCREEN_CATEGORIES";

    static constexpr std::int32_t TYPE_LEFT = 0;
    static constexpr std::int32_t TYPE_RIGHT = 1;
    static constexpr std::int32_t TYPE_START = 2;

    // Rows of the button column.
    static constexpr double COLUMN_LEFT = -117.5;
    static constexpr double COLUMN_ROW = 76;
    static constexpr double COLUMN_TOP = 120;
    static constexpr double COLUMN_BOTTOM = 90;
    // The back button's depth on the screens' layer: above the sliders'
    // strips (depth 1) and banners, so a card resting beside it never
    // covers it.
    static constexpr std::int32_t BACK_BUTTON_DEPTH = 3;

    using Callback = std::function<void(const gstage::UserData&)>;

    ScreenDefault(gui::GUIManager& guiManager, std::string idScreen);
    ~ScreenDefault() override;

    // Shown as it stands, not looked up as a text key.
    void _setLabel(const std::string& text);
    void _activate() override;
    void _deactivate() override;

    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }
    const fonts::MTextField* _getLabel() const { return m_text; }
    const std::vector<std::unique_ptr<gui::ButtonMorvi>>& _getButtons() const { return m_buttons; }
    const gui::ButtonMorviIcon* _getBackButton() const { return m_backButton.get(); }

protected:
    gui::ButtonMorvi* _addButtonChangeScreen(const std::string& textKey, const std::string& targetId,
                                             std::int32_t align = 0);
    gui::ButtonMorvi* _addButton(const std::string& textKey, Callback callback, gstage::UserData userData = {},
                                 bool onBegin = false, bool disableDefaultSound = false, std::int32_t align = 0);
    void o_changeScreen(const std::string& screenId) override;
    void _setBackButton(const std::string& targetId);

    gui::GUIManager& m_guiManager;
    gui::GSpriteGUI* m_graphics;
    // Top first.
    std::vector<std::unique_ptr<gui::ButtonMorvi>> m_buttons;

private:
    void o_layoutColumn(std::int32_t align);
    void o_changeScreenTo(const gstage::UserData& target);

    fonts::MTextField* m_text;
    std::unique_ptr<gui::ButtonMorviIcon> m_backButton;
    gui::GSpriteGUI* m_backHolder = nullptr;
};

}  // namespace morvi::mainMenu
