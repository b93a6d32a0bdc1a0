#pragma once
// "Do you want to buy this skin?" over the shop, with the skin's price in
// force and YES or NO. Either answer closes it; the back key answers NO.

#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/PopUpTextInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpVerifyBuySkin : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 560;
    static constexpr std::int32_t HEIGHT = 320;

    PopUpVerifyBuySkin(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpVerifyBuySkin() override;

    // Opens it for the skin at that price.
    void _ask(const std::string& skinId, std::int32_t price);
    const std::string& _getSkinId() const { return m_skinId; }
    void _backClick();

    gui::ButtonMorvi& _getYes() const { return *m_yes; }
    gui::ButtonMorvi& _getNo() const { return *m_no; }
    fonts::MTextField* _getPrice() const { return m_price; }

    // The skin the player agreed to buy.
    platform::Signal<const std::string&> SIGNAL_YES;
    platform::Signal<> SIGNAL_NO;

private:
    std::unique_ptr<gui::ButtonMorvi> m_yes;
    std::unique_ptr<gui::ButtonMorvi> m_no;
    gstage::GSpriteElementary* m_coin;
    fonts::MTextField* m_price;
    std::string m_skinId;
};

}  // namespace morvi::popUp
