#pragma once
// The collect button: a label, a plus sign, a coin and a number in one row,
// centred within the button's width. A value of 0 leaves the label alone;
// the row is laid out again whenever the language changes the label.

#include <cstdint>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class ButtonCollectV2 : public gui::ButtonMorvi {
public:
    explicit ButtonCollectV2(std::int32_t fontSize = 24, std::int32_t width = 200, bool plusSign = true);
    ~ButtonCollectV2() override;

    void _setValue(std::int32_t value);
    std::int32_t _getValue() const { return m_value; }
    // Label, plus sign, coin and number together.
    void _textInfoVisible(bool flag);
    // Lays the row out again; the language change calls it by itself.
    void _layout();

    gstage::GSpriteElementary* _getCoin() const { return m_coin; }
    gstage::GSpriteElementary* _getPlus() const { return m_plus; }
    fonts::MTextField* _getNumber() const { return m_number; }

private:
    std::int32_t m_width;
    bool m_plusSign;
    bool m_infoVisible = true;
    std::int32_t m_value = 0;
    gstage::GSpriteElementary* m_plus;
    gstage::GSpriteElementary* m_coin;
    fonts::MTextField* m_number;
    platform::Connection m_refreshSlot;
};

}  // namespace morvi::popUp
