#pragma once
// The coin counter: a background with the coin, a plus sign and the count;
// a gain flares and pops the number, which then settles over 25 frames.
// A press on it (not a click) asks for the coin shop.

#include <cstdint>
#include <memory>

#include "fonts/MNumberField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/GSpriteGUI.h"
#include "gui/MorviShape.h"
#include "gui/MouseCursorControl.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class ButtonGold : public MouseCursorControl {
public:
    ButtonGold();
    ~ButtonGold() override;
    ButtonGold(const ButtonGold&) = delete;
    ButtonGold& operator=(const ButtonGold&) = delete;

    // A value above the last one shown starts the gain animation afresh.
    void _setValue(std::int32_t value);
    // Once per frame; nothing while no animation runs.
    void _update();
    GSpriteGUI* _getGraphics() const { return m_container; }

    platform::Signal<> SINGLA_CLICK_ON_PANEL;

protected:
    void _rollOverHandler(const platform::NodeMouseEvent& event) override;
    void _rollOutHandler(const platform::NodeMouseEvent& event) override;

private:
    GSpriteGUI* m_container;
    std::unique_ptr<MorviShape> m_bg;
    gstage::GSpriteElementary* m_coin;
    gstage::GSpriteElementary* m_plus;
    fonts::MNumberField* m_number;
    gstage::GSpriteElementary* m_flare;
    std::int32_t m_lastValue = 0;
    bool m_animating = false;
    platform::Connection m_downSlot, m_overSlot, m_outSlot;
};

}  // namespace morvi::gui
