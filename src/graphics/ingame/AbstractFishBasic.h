#pragma once
// A piece view with a picture, a tap rectangle that reports touch-down and
// touch-up, and the ice overlay of a frozen piece (which also switches the
// tap off).

#include <cstdint>

#include "graphics/ingame/AbstractInteractive.h"
#include "gstage/GuiButton.h"

namespace morvi::graphics {

class AbstractFishBasic : public AbstractInteractive {
public:
    static constexpr std::int32_t TAP_SIZE = 70;

    AbstractFishBasic() = default;

    void _init() override;
    void _setFreeze(bool disable) override;
    void _update() override;
    bool _isDisabled() override { return m_freeze; }
    // Nothing once released.
    void _remove() override;
    void _setPosition(double x, double y) override;
    void _goTopLayer() override;
    ClickSignal* _signalDownClick() override { return &SIGNAL_CLICK_DOWN; }
    ClickSignal* _signalUpClick() override { return &SIGNAL_CLICK_UP; }
    void _selected(bool /*selected*/) override {}

    // The piece mediators set its alpha directly.
    gstage::GSpriteGstage* m_fishTexture = nullptr;
    // Made on the first freeze; none before.
    gstage::GSpriteGstage* m_ice = nullptr;
    // (the view, the modifier flag)
    ClickSignal SIGNAL_CLICK_DOWN;
    ClickSignal SIGNAL_CLICK_UP;

    gstage::GuiButton* _getButton() const { return m_button; }

protected:
    // A tap rectangle of that size on the view, reporting through the two signals.
    void o_takeButton(std::int32_t width, std::int32_t height, bool putBack = false);
    // The picture node under the root node.
    void o_takeFishTexture();
    // The ice and the tap by a record's freeze, when it differs from the last shown.
    void o_showFreeze(bool frozen);

    gstage::GuiButton* m_button = nullptr;
    bool m_freeze = false;
    bool m_freezeShown = false;
};

}  // namespace morvi::graphics
