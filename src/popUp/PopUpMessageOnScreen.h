#pragma once
// A short message over the screen: one yellow line, 480 wide and centred,
// placed and coloured by whoever shows it.

#include <cstdint>

#include "fonts/MTextField.h"
#include "gui/PopUpAbstract.h"

namespace morvi::popUp {

class PopUpMessageOnScreen : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 480;

    PopUpMessageOnScreen(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpMessageOnScreen() override;

    // The text field's place (its left edge and top) and colour.
    void _setTextOnScreen(double x, double y, std::uint32_t color);
    // The text field, to bind a text key to it.
    fonts::MTextField* _setText() const { return m_text; }

private:
    fonts::MTextField* m_text;
};

}  // namespace morvi::popUp
