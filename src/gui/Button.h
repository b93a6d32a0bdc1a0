#pragma once
// The plain bordered text button: a grey frame, a dark label and an
// invisible tap area. Clicks dispatch SIGNAL_CLICK with the user data (empty
// when none); it plays no sound.

#include <cstdint>
#include <memory>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/UserData.h"
#include "gui/BorderClassicSkin.h"
#include "gui/ShapeClassic.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class Button {
public:
    explicit Button(gstage::UserData userData = {}, std::int32_t widht = 120, std::int32_t height = 38);
    ~Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void _setUserData(gstage::UserData userData);
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    platform::Signal<const gstage::UserData&> SIGNAL_CLICK;
    fonts::MTextField* _text;

private:
    gstage::GSpriteElementary* m_root;
    std::unique_ptr<BorderClassicSkin> m_background;
    std::unique_ptr<ShapeClassic> m_buttonArea;
    gstage::UserData m_userData;
    platform::Connection m_clickSlot, m_overSlot, m_outSlot;
};

}  // namespace morvi::gui
