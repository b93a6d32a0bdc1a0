#pragma once
// The shop's skin tab: the five skins on a strip, each with its state and
// coin price. A tap on a skin not yet bought asks whether to buy it when the
// coins cover its price in force (an offer's price while one is in force)
// and refuses it with nothing charged otherwise; a tap on a bought skin puts
// it in use.
// What it bought and put in use goes to the profile at once; a purchase at
// an offer's price is reported, so that the offer can be switched off for good.

#include <memory>
#include <string>
#include <vector>

#include "fonts/MTextField.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"
#include "popUp/PopUpVerifyBuySkin.h"
#include "popUp/ShopSkinItem.h"
#include "popUp/SliderShopSkins.h"

namespace morvi::popUp {

class PopUpShop : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 730;
    static constexpr std::int32_t HEIGHT = 430;
    static constexpr std::int32_t STRIP_Y = 96;

    PopUpShop(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage, const platform::Runtime& runtime,
              playerProfile::PlayerProfile& profile);
    ~PopUpShop() override;

    // What a tap on the skin's item does (see above); nothing for an unknown skin.
    void _clickOnSkin(const std::string& skinId);
    // The purchase the player agreed to: paid when the coins cover the price
    // in force, else refused with nothing charged; a bought skin is not sold again.
    void _buySkin(const std::string& skinId);
    PopUpVerifyBuySkin& _getVerify() const { return *m_verify; }
    void _backClick();

    ShopSkinItem* _getItem(const std::string& skinId) const;
    const std::vector<std::unique_ptr<ShopSkinItem>>& _getItems() const { return m_items; }
    SliderShopSkins& _getStrip() const { return *m_strip; }
    gui::ButtonMorviIcon& _getClose() const { return *m_close; }

    // A skin bought, with the price category it was bought in.
    platform::Signal<const std::string&, const std::string&> SIGNAL_SKIN_BOUGHT;
    // The offer whose price a skin was bought at.
    platform::Signal<const std::string&> SIGNAL_OFFER_USED;
    platform::Signal<const std::string&> SIGNAL_SKIN_ACTIVATED;
    // A purchase the coins did not cover.
    platform::Signal<const std::string&> SIGNAL_NOT_ENOUGH_GOLD;
    platform::Signal<> SIGNAL_CLOSE;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    void o_refreshStatuses();

    const platform::Runtime& m_runtime;
    playerProfile::PlayerProfile& m_profile;
    std::unique_ptr<gui::BgPopUp> m_bg;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    fonts::MTextField* m_title;
    gstage::GSpriteElementary* m_stripHolder;
    std::unique_ptr<SliderShopSkins> m_strip;
    std::vector<std::unique_ptr<ShopSkinItem>> m_items;
    std::unique_ptr<gui::ButtonMorviIcon> m_close;
    std::unique_ptr<PopUpVerifyBuySkin> m_verify;
    platform::Connection m_offerSlot, m_statusSlot, m_activatedSlot;
};

}  // namespace morvi::popUp
