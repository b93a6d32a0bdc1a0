/*
 * Draws one skin's card and reports taps on it, leaving the decision about them to its listener.
 * Its look depends on m_status, set by _setStatus, and on m_onOffer, worked out by _refreshPrice;
 * both methods end in o_layout, which shows, hides and places the bottom row, so they may be
 * called in either order. A press on m_bg passes through m_click and leaves as
 * SIGNAL_CLICK_CALLBACK with the item itself.
 */
#include "popUp/ShopSkinItem.h"

#include <algorithm>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
using localisation::Localization;
using playerProfile::GoldLogic;
constexpr double PICTURE_SCALE = 0.8;
constexpr double COIN_SCALE = 0.55;
constexpr std::int32_t STATUS_Y = 188;
// Room in a text field's width beyond its digits, half of it on each side; the layout takes it off
// so that gaps are measured from the digits.
constexpr std::int32_t TEXT_MARGIN = 10;

// Takes a sprite from StaticManager with its pivot in the top left corner. The caller has to give
// it back, as the destructor does.
gstage::GSpriteElementary* sprite(std::int32_t texture) {
    gstage::GSpriteElementary* s = gui::StaticManager::_getSpriteTextured(texture);
    s->_setPivotOnTextureByPercent(0, 0);
    return s;
}
}  // namespace

ShopSkinItem::ShopSkinItem(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime,
                           std::string skinId, std::string productId, const std::string& nameKey,
                           std::int32_t pictureId, bool popular)
    : m_skinId(std::move(skinId)),
      m_productId(std::move(productId)),
      m_click(globalStage, runtime),
      m_bg(sprite(BitmapkontextNames::shopSkinItem)),
      m_picture(gui::StaticManager::_getSpriteTextured(pictureId)),
      m_coin(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::softCurrency)),
      m_strike(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::salesLine)),
      m_saleLabel(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::saleLabel)),
      m_name(fonts::GFont::_getFontMorviSolid(20)),
      m_badge(fonts::GFont::_getFontMorviYellow(18)),
      m_statusText(fonts::GFont::_getFontMorviSolid(24)),
      m_price(fonts::GFont::_getFontMorviSolid(24, fonts::GFont::COLOR_GREEN)),
      m_oldPrice(fonts::GFont::_getFontMorviSolid(18, fonts::GFont::COLOR_GRAY_LEVEL_1)),
      m_saleText(fonts::GFont::_getFontMorviSolid(16)) {
    m_graphics->mouseChildren(true);
    m_bg->mouseEnabled(true);
    m_graphics->addChild(*m_bg);
    // With the pivot in the middle, WIDTH / 2 centres a picture of whatever size, and scaling does
    // not shift it.
    m_picture->_setPivotOnTextureByPercent(0.5, 0.5);
    m_picture->x(WIDTH / 2.0);
    m_picture->y(108);
    m_picture->scaleX(PICTURE_SCALE);
    m_picture->scaleY(PICTURE_SCALE);
    m_graphics->addChild(*m_picture);
    for (fonts::MTextField* t : {m_name, m_statusText}) {
        t->_width(WIDTH);
        t->_alignC();
    }
    m_name->y(12);
    Localization::_mapAndUpdateBasic(m_name, nameKey);
    m_statusText->y(STATUS_Y);
    m_graphics->addChild(*m_name);
    m_graphics->addChild(*m_statusText);
    m_coin->_setPivotOnTextureByPercent(0, 0.5);
    m_coin->scaleX(COIN_SCALE);
    m_coin->scaleY(COIN_SCALE);
    m_price->_widthAutoSize();
    m_oldPrice->_widthAutoSize();
    m_graphics->addChild(*m_coin);
    m_graphics->addChild(*m_price);
    m_graphics->addChild(*m_oldPrice);
    m_strike->_setPivotOnTextureByPercent(0.5, 0.5);
    m_graphics->addChild(*m_strike);
    m_saleLabel->_setPivotOnTextureByPercent(1, 0);
    // Over the picture's top right corner, below the name.
    m_saleLabel->x(WIDTH + 8);
    m_saleLabel->y(44);
    m_saleText->_width(128);
    m_saleText->_alignC();
    // Puts the field's right edge at WIDTH + 8, where the label's own right edge is, since the
    // label's pivot lies on that side.
    m_saleText->x(WIDTH + 8 - 128);
    m_saleText->y(52);
    m_graphics->addChild(*m_saleLabel);
    m_graphics->addChild(*m_saleText);
    m_badge->rotation(-0.25);
    m_badge->x(-14);
    m_badge->y(-8);
    // Settled here for good: o_layout does not touch the badge, so it stays whatever the skin's
    // state.
    m_badge->visible(popular);
    Localization::_mapAndUpdateBasic(m_badge, Localization::SHOP_MOST_POPULAR);
    m_graphics->addChild(*m_badge);

    m_bg->mouseDown().add([this](const platform::NodeMouseEvent&) { m_click._mouseDown(); });
    m_bg->mouseUp().add([this](const platform::NodeMouseEvent&) { m_click._mouseUp(); });
    m_click.SIGNAL_CLICK.add([this] { SIGNAL_CLICK_CALLBACK.dispatch(this); });
    // Comes last because it runs o_layout, which needs the sprites and texts above.
    _refreshPrice();
}

ShopSkinItem::~ShopSkinItem() {
    // The listeners hold this item's pointer, and the sprite is given back, not deleted, so they
    // must go before the item does.
    m_bg->mouseDown().removeAll();
    m_bg->mouseUp().removeAll();
    m_graphics->removeChildren();
    for (gstage::GSpriteElementary* s : {m_bg, m_picture, m_coin, m_strike, m_saleLabel})
        gui::StaticManager::_setSprite(s);
}

void ShopSkinItem::_setStatus(const std::string& status) {
    // A status that is neither ready nor activated counts as locked, so the card then shows a
    // price.
    m_status = status == STATUS_READY_TO_USE || status == ACTIVATED_SKIN ? status : STATUS_LOCKED;
    o_layout();
}

void ShopSkinItem::_refreshPrice() {
    const std::int32_t price = GoldLogic::_getGoldById(m_productId);
    const std::int32_t normal = GoldLogic::_getGoldInfoByCategory(m_productId);
    // Any difference between the price in force and the normal one counts as an offer.
    m_onOffer = price != normal;
    m_price->_setText(std::to_string(price));
    m_oldPrice->_setText(std::to_string(normal));
    // A normal price of 300 and 100 in force give 100.0 * 200 / 300 = 66.67, rounded to 67;
    // whole-number division would give 66. A normal price of 0 gives 0 and avoids the division.
    const std::int32_t discount =
        normal > 0 ? static_cast<std::int32_t>(std::lround(100.0 * (normal - price) / normal)) : 0;
    Localization::_mapAndUpdateAdvanced(m_saleText, Localization::SHOP_SALES, discount, "%");
    o_layout();
}

void ShopSkinItem::o_layout() {
    const bool locked = m_status == STATUS_LOCKED;
    const bool activated = m_status == ACTIVATED_SKIN;
    m_bg->_setTexture(config::GraphicsDatabase::_getTexture(activated ? BitmapkontextNames::shopSkinItemActivated
                                                                      : BitmapkontextNames::shopSkinItem));
    // The pivot is set from the texture, so it is set again after each change of texture.
    m_bg->_setPivotOnTextureByPercent(0, 0);
    m_statusText->visible(!locked);
    if (activated) {
        Localization::_mapAndUpdateBasic(m_statusText, Localization::SHOP_ACTIVATED);
        m_statusText->_colorRedraw(fonts::GFont::COLOR_GREEN);
    } else if (!locked) {
        Localization::_mapAndUpdateBasic(m_statusText, Localization::SHOP_APPLY);
        m_statusText->_colorRedraw(fonts::GFont::COLOR_WHITE);
    }
    // A bought skin has no price to show, so an offer leaves its card unchanged.
    const bool sale = locked && m_onOffer;
    m_coin->visible(locked);
    m_price->visible(locked);
    m_oldPrice->visible(sale);
    m_strike->visible(sale);
    m_saleLabel->visible(sale);
    m_saleText->visible(sale);
    // The row below is hidden for a bought skin. It is placed afresh when the skin is locked, as
    // _setStatus and _refreshPrice both come here.
    if (!locked) return;
    // The normal price struck through (during an offer), the coin and the
    // price in force, as one row, centred.
    const double coinWidth = m_coin->_getGTexture() ? m_coin->_getGTexture()->displayWidth() * COIN_SCALE : 0;
    const double priceWidth = std::max(0, m_price->_width() - TEXT_MARGIN);
    // The added 10 is the gap between the old price and the coin; without an offer both fall away.
    const double oldWidth = sale ? std::max(0, m_oldPrice->_width() - TEXT_MARGIN) + 10 : 0;
    // With digits 40 wide for the old price and 50 for the new one and a coin of 30, the row is 50
    // + 30 + 6 + 50 = 136 wide and starts at (WIDTH - 136) / 2.
    double x = (WIDTH - oldWidth - coinWidth - 6 - priceWidth) / 2;
    if (sale) {
        m_oldPrice->x(x - TEXT_MARGIN / 2.0);
        m_oldPrice->y(STATUS_Y + 4);
        // Takes the gap off again to find the middle of the old digits: x + 20 when they are 40
        // wide.
        m_strike->x(x + (oldWidth - 10) / 2);
        m_strike->y(STATUS_Y + 17);
        // Stretches the line to 6 beyond the digits at each end: 52 for digits of 40. The scale
        // comes from the texture's width, so repeated layouts do not add up, and a missing or
        // zero-width texture is left alone.
        if (m_strike->_getGTexture() && m_strike->_getGTexture()->displayWidth() > 0)
            m_strike->scaleX((oldWidth + 2) / m_strike->_getGTexture()->displayWidth());
        // Moves past the old price and its gap, so the coin and price below are placed the same
        // way with or without an offer.
        x += oldWidth;
    }
    m_coin->x(x);
    m_coin->y(STATUS_Y + 16);
    m_price->x(x + coinWidth + 6 - TEXT_MARGIN / 2.0);
    m_price->y(STATUS_Y);
}

}  // namespace morvi::popUp
