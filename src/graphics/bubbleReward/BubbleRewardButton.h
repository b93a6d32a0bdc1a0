#pragma once
// A coin reward floating on the grid: a wobbling bubble with a coin and
// "+value", tapped to collect. It wobbles on its own while it is drawn.

#include <cstdint>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/UserData.h"
#include "gui/ButtonAreaInvisible.h"
#include "platform/signals/Signal.h"

namespace morvi::graphics {

class BubbleRewardButton : public gstage::GSpriteGstage {
public:
    // Needs the shared pools and the fonts.
    explicit BubbleRewardButton(bool videoAd, gstage::UserData userData = {});
    ~BubbleRewardButton() override;

    void _setValue(std::int32_t value);
    std::int32_t _getValue() const { return m_value; }
    void _userData(gstage::UserData userData) { m_userData = std::move(userData); }
    // Drops the listeners and gives the coin and the bubble back to the pool;
    // the owner has taken the node off the stage.
    void _dispose();

    // One per completed tap, with the user data (empty when none).
    platform::Signal<const gstage::UserData&> SIGNAL_CLICK;

private:
    void o_wobble();
    void o_layoutRow();

    gstage::GSpriteElementary* m_icon = nullptr;
    fonts::MTextField* m_text = nullptr;
    gstage::GSpriteElementary* m_bubble = nullptr;
    gui::ButtonAreaInvisible m_area;
    gstage::UserData m_userData;
    std::int32_t m_value = 0;
    double m_iter1 = 0;
    double m_iter2 = 0;
};

}  // namespace morvi::graphics
