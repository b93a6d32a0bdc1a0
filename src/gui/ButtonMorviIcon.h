#pragma once
// The icon button: a background by size id with an icon over it. Without a
// background (-1) the icon itself takes the taps; otherwise the background
// does, so the tap area follows any later resize of it.

#include <cstdint>
#include <memory>

#include "gstage/GSpriteElementary.h"
#include "gstage/UserData.h"
#include "gui/MorviShape.h"
#include "gui/MouseCursorControl.h"
#include "platform/render/Texture.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonMorviIcon : public MouseCursorControl {
public:
    using ClickSignal = platform::Signal<const gstage::UserData&>;

    static constexpr std::int32_t CLICK_SOUND_ID = 21;

    ButtonMorviIcon(std::int32_t sizeType, std::int32_t iconID, gstage::UserData userData = {},
                    std::int32_t iconShiftX = 0, std::int32_t iconShiftY = 0,
                    double iconScaleFactor = MorviShape::SHELL_OFFSET_SCALE);
    ~ButtonMorviIcon() override;
    ButtonMorviIcon(const ButtonMorviIcon&) = delete;
    ButtonMorviIcon& operator=(const ButtonMorviIcon&) = delete;

    const std::shared_ptr<platform::Texture>& _getIconTexture() const { return m_icon->_getGTexture(); }
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    ClickSignal SIGNAL_CLICK;
    std::unique_ptr<MorviShape> m_bgTexture;
    gstage::GSpriteElementary* m_icon;
    bool _disableDefaultSound = false;
    bool _rollOverEffectEnabled = true;

protected:
    void _rollOverHandler(const platform::NodeMouseEvent& event) override;
    void _rollOutHandler(const platform::NodeMouseEvent& event) override;

    gstage::GSpriteElementary* m_root;

private:
    void o_click();
    // The sprite that takes the taps and shows the roll-over tint.
    gstage::GSpriteElementary* o_target() const;

    std::int32_t m_sizeType;
    gstage::UserData m_userData;
    platform::Connection m_clickSlot, m_overSlot, m_outSlot;
};

}  // namespace morvi::gui
