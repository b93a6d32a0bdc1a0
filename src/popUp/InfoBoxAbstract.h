#pragma once
// An info box about one read-out of the level: a dark panel beside the
// widget it explains, with an arrow at it, a title, a text and an OK button.
// Opened the first time a widget appears, its button stays locked for a
// moment so that the player reads it before it can be closed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "foundation/IGlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/GUIManager.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class InfoBoxAbstract : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t LOCK_TIME = 3000;
    static constexpr std::int32_t WIDTH = 380;
    static constexpr std::int32_t TEXT_Y = 58;

    // The box stands left of the point (layout id plus offset) that its arrow
    // points at; the clock (milliseconds) times the lock.
    InfoBoxAbstract(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                    std::function<std::int64_t()> timer, const std::string& titleKey, const std::string& textKey,
                    std::int32_t positionId, double pointX, double pointY);
    ~InfoBoxAbstract() override;

    // With firstTime the button is locked for LOCK_TIME, else free at once.
    void _setTimer(bool firstTime);
    bool _canHide() const;

    fonts::MTextField* _getTitle() const { return m_title; }
    fonts::MTextField* _getText() const { return m_text; }
    gui::ButtonMorvi& _getButton() { return *m_button; }
    gstage::GSpriteElementary* _getArrow() const { return m_arrow; }

    // The OK button, once it is free.
    platform::Signal<> SIGNAL_CLICK;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    void o_refreshButton();
    // Sizes the panel to the text in the current language.
    void o_layout();

    std::function<std::int64_t()> m_timer;
    std::int64_t m_unlockTime = 0;
    double m_pointX;
    double m_pointY;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    fonts::MTextField* m_title;
    fonts::MTextField* m_text;
    std::unique_ptr<gui::ButtonMorvi> m_button;
    gstage::GSpriteElementary* m_arrow;
};

}  // namespace morvi::popUp
