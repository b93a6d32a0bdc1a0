#pragma once
// The modal text dialog: a title, a main text and an OK button on a black
// panel centred on the screen, over a dim background. Its owner hides it,
// usually on SIGNAL_CLICK.

#include <cstdint>
#include <memory>

#include "fonts/MTextField.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonMorvi.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::gui {

class PopUpTextInfo : public PopUpAbstract {
public:
    PopUpTextInfo(GUIManager& guiManager, foundation::IGlobalStage& globalStage, std::int32_t width = 660,
                  std::int32_t height = 360);
    ~PopUpTextInfo() override;

    // The OK button was clicked.
    platform::Signal<> SIGNAL_CLICK;

protected:
    // Scale-in first, then the dim, then the panel above it.
    void o_activated() override;
    void o_deactivated() override;

    std::int32_t m_width;
    std::int32_t m_height;
    std::unique_ptr<BgPopUp> m_bg;
    std::unique_ptr<Scale9Sprite> m_scale9Black;
    fonts::MTextField* m_titleText;
    fonts::MTextField* m_mainText;
    std::unique_ptr<ButtonMorvi> m_apply;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::gui
