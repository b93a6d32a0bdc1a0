#pragma once
// The tutorials' caption: one yellow line of text, 480 wide and centred,
// standing over the level without a panel or a dim, so the level stays
// visible and playable beneath it.

#include <cstdint>

#include "fonts/MTextField.h"
#include "gui/PopUpAbstract.h"
#include "ingame/IMessageOnScreen.h"

namespace morvi::popUp {

class PopUpMessageOnScreen : public gui::PopUpAbstract, public ingame::IMessageOnScreen {
public:
    static constexpr std::int32_t TEXT_WIDTH = 480;
    static constexpr std::int32_t TEXT_SIZE = 26;

    PopUpMessageOnScreen(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpMessageOnScreen() override;

    // The text's centre line at x, its top at y, in design pixels; the colour
    // is the text's new fill.
    void _setTextOnScreen(double x, double y, std::uint32_t colour) override;
    // The text field, to bind a key to it.
    fonts::MTextField* _setText() const override { return m_text; }
    void _activate(bool activated) override { PopUpAbstract::_activate(activated); }

private:
    fonts::MTextField* m_text;
};

}  // namespace morvi::popUp
