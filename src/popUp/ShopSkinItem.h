#pragma once
// One skin on the shop's strip: its name, picture and state. A skin not yet
// bought shows its coin price (and, while an offer is in force, the normal
// price struck through beside it and the discount); a bought one offers
// "use"; the one in use says so and has the lit frame.

#include <memory>
#include <string>

#include "fonts/MTextField.h"
#include "foundation/IGlobalStage.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ClickOnSamePlace.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "platform/runtime/Runtime.h"

namespace morvi::popUp {

class ShopSkinItem : public mainMenu::SliderItemPrototype {
public:
    static constexpr std::int32_t WIDTH = 180;
    static constexpr std::int32_t HEIGHT = 240;
    // The three states the item shows.
    static inline const std::string STATUS_LOCKED = "TECHNIC";
    static inline const std::string STATUS_READY_TO_USE = "STATUS_READY_TO_USE";
    static inline const std::string ACTIVATED_SKIN = "ACTIVATED_SKIN";

    ShopSkinItem(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime, std::string skinId,
                 std::string productId, const std::string& nameKey, std::int32_t pictureId, bool popular);
    ~ShopSkinItem() override;

    const std::string& _getSkinId() const { return m_skinId; }
    const std::string& _getProductId() const { return m_productId; }
    // One of the three states; anything else shows as locked.
    void _setStatus(const std::string& status);
    const std::string& _getStatus() const { return m_status; }
    // Reads the price in force and the normal one from the coin account.
    void _refreshPrice();
    bool _isOnOffer() const { return m_onOffer; }

    fonts::MTextField* _getStatusText() const { return m_statusText; }
    fonts::MTextField* _getPriceText() const { return m_price; }
    fonts::MTextField* _getOldPriceText() const { return m_oldPrice; }
    fonts::MTextField* _getSaleText() const { return m_saleText; }
    gstage::GSpriteElementary* _getBackground() const { return m_bg; }
    double _withItem() const override { return WIDTH; }

private:
    void o_layout();

    std::string m_skinId;
    std::string m_productId;
    std::string m_status = STATUS_LOCKED;
    bool m_onOffer = false;
    gui::ClickOnSamePlace m_click;
    gstage::GSpriteElementary* m_bg;
    gstage::GSpriteElementary* m_picture;
    gstage::GSpriteElementary* m_coin;
    gstage::GSpriteElementary* m_strike;
    gstage::GSpriteElementary* m_saleLabel;
    fonts::MTextField* m_name;
    fonts::MTextField* m_badge;
    fonts::MTextField* m_statusText;
    fonts::MTextField* m_price;
    fonts::MTextField* m_oldPrice;
    fonts::MTextField* m_saleText;
};

}  // namespace morvi::popUp
