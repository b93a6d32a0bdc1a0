#pragma once
// The world unlock button: a coin and a price, or the unlock text, centred
// on the 260-pixel background.

#include <cstdint>
#include <memory>

#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "platform/render/Node.h"

namespace morvi::gui {

class BuyWorldButton : public ButtonMorvi {
public:
    static constexpr double COIN_OFFSET_SCALE = 1 / 1.34;

    BuyWorldButton();
    ~BuyWorldButton() override;

    // A price in coins; 0 shows the unlock text instead.
    void _setValue(std::int32_t value);

private:
    std::unique_ptr<gstage::GSpriteElementary> m_coin;
    std::unique_ptr<platform::Node> m_group;
    bool m_unlockBound = false;
};

}  // namespace morvi::gui
