#pragma once
// The standard text button: a background by size id, a centred label and an
// invisible tap area on top. A click (press and release on the tap area)
// dispatches SIGNAL_CLICK with the user data (empty when none), then plays
// the click sound unless it is switched off.

#include <cstdint>
#include <memory>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/UserData.h"
#include "gui/MorviShape.h"
#include "gui/MouseCursorControl.h"
#include "gui/ShapeClassic.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonMorvi : public MouseCursorControl {
public:
    using ClickSignal = platform::Signal<const gstage::UserData&>;

    // The sound the game plays for a button click.
    static constexpr std::int32_t CLICK_SOUND_ID = 21;

    explicit ButtonMorvi(gstage::UserData userData = {}, std::int32_t shapeSize = 0, std::int32_t fontSize = 24,
                         std::int32_t textShiftX = 0, std::int32_t textShiftY = 0);
    ~ButtonMorvi() override;
    ButtonMorvi(const ButtonMorvi&) = delete;
    ButtonMorvi& operator=(const ButtonMorvi&) = delete;

    // Made on first call; follow the tap area's press and release, no sound.
    ClickSignal& _getMouseDown();
    ClickSignal& _getMouseUp();
    void _setUserData(gstage::UserData userData);
    // The label in the game's green, or back in white.
    void _stateSelected();
    void _stateUnselect();
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    ClickSignal SIGNAL_CLICK;
    std::unique_ptr<MorviShape> m_bgTexture;
    fonts::MTextField* _text;
    std::unique_ptr<ShapeClassic> m_buttonArea;
    bool _disableDefaultSound = false;

protected:
    void _rollOverHandler(const platform::NodeMouseEvent& event) override;
    void _rollOutHandler(const platform::NodeMouseEvent& event) override;

    gstage::GSpriteElementary* m_root;

private:
    void o_click();

    gstage::UserData m_userData;
    std::unique_ptr<ClickSignal> m_mouseDown;
    std::unique_ptr<ClickSignal> m_mouseUp;
    platform::Connection m_clickSlot, m_overSlot, m_outSlot, m_downSlot, m_upSlot;
};

}  // namespace morvi::gui
