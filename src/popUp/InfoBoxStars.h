#pragma once
// The small box that explains a part of the level's result: the stars, or
// (made with the gold-fish keys) the gold fish. A title and a text on a
// panel, scaled in over the result; the result dialog's full-screen catcher
// closes it, so it has no button of its own.

#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"

namespace morvi::popUp {

class InfoBoxStars : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 480;
    static constexpr std::int32_t HEIGHT = 190;
    static inline const std::string STARS_TITLE = "#POPUP_STARS_INFO_VICTORY_SCREEN_TITLE";
    static inline const std::string STARS_TEXT = "#POPUP_STARS_INFO_VICTORY_SCREEN_TEXT";
    static inline const std::string GOLD_FISH_TITLE = "#POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TITLE";
    static inline const std::string GOLD_FISH_TEXT = "#POPUP_GOLD_FISH_INFO_VICTORY_SCREEN_TEXT";

    InfoBoxStars(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                 const std::string& titleKey = STARS_TITLE, const std::string& textKey = STARS_TEXT);
    ~InfoBoxStars() override;

    fonts::MTextField* _getTitle() const { return m_title; }
    fonts::MTextField* _getText() const { return m_text; }

protected:
    void o_activated() override;

private:
    // Two panels, one over the other: the result beneath must not show through.
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    std::unique_ptr<gui::Scale9Sprite> m_panelOver;
    fonts::MTextField* m_title;
    fonts::MTextField* m_text;
};

}  // namespace morvi::popUp
