/*
 * Builds the strip of skin items and turns taps on them into changes of the profile. A tap comes
 * from an item through the strip's SIGNAL_ITEM_CLICK to _clickOnSkin, which puts a bought skin in
 * use, reports too few coins, or asks through m_verify; a YES there leads to _buySkin, which
 * checks again before it charges. The items hold copies of the profile's states, and
 * o_refreshStatuses rewrites them on the profile's signals, on opening and before a tap or
 * purchase is judged. The strip keeps plain pointers to items that m_items owns, so the order of
 * destruction matters.
 */
#include "popUp/PopUpShop.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
using localisation::Localization;
using playerProfile::GoldLogic;
using soundEngine::SoundFactory;
constexpr std::int32_t CENTER = 20;

// One row of the constructor's table. Product, name and picture are references to values that live
// elsewhere, so a row copies none of them and must not outlive them.
struct SkinRow {
    const char* skin;
    const std::string& product;
    const std::string& name;
    std::int32_t& picture;
    bool popular;
};
}  // namespace

PopUpShop::PopUpShop(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                     const platform::Runtime& runtime, playerProfile::PlayerProfile& profile)
    : PopUpAbstract(guiManager, globalStage),
      m_runtime(runtime),
      m_profile(profile),
      m_bg(std::make_unique<gui::BgPopUp>(gui::LayerConfig::POP_UP_SHOP)),
      m_panel(std::make_unique<gui::Scale9Sprite>(WIDTH - 20, HEIGHT - 20, 10, 10, 10, 10)),
      m_title(fonts::GFont::_getFontMorviYellow(34)),
      m_stripHolder(gui::StaticManager::_getSprite()),
      m_strip(std::make_unique<SliderShopSkins>(globalStage)),
      m_close(std::make_unique<gui::ButtonMorviIcon>(gui::MorviShape::SIZE_RECT_1, BitmapkontextNames::signClose,
                                                     gstage::UserData{}, 30, 14)),
      m_verify(std::make_unique<PopUpVerifyBuySkin>(guiManager, globalStage)) {
    // The signal carries the skin's id, so the purchase does not depend on what the question holds
    // by then.
    m_verify->SIGNAL_YES.add([this](const std::string& skin) { _buySkin(skin); });
    m_container->_setLayerId(gui::LayerConfig::POP_UP_SHOP);
    m_container->mouseChildren(true);
    // The offsets are -365 and -215, half the panel's size, so the container's middle falls on the
    // anchor and its children count from the top left corner.
    gui::PositionManager::_setPosition(CENTER, *m_container, -WIDTH / 2, -HEIGHT / 2);
    m_bg->_getGraphics()->mouseChildren(true);
    m_bg->_ligthSize(1.3);
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::blackBg));
    m_container->addChild(*m_panel);
    m_title->_width(WIDTH);
    m_title->_alignC();
    m_title->y(18);
    Localization::_mapAndUpdateBasic(m_title, Localization::BUTTON_SKINS);
    m_container->addChild(*m_title);

    // The skins the shop sells, in the strip's order; the locked TECHNIC set is not among them.
    const SkinRow rows[] = {
        {"CLASSIC", GoldLogic::SKIN_CLASSIC, Localization::SHOP_SKIN_FISH, BitmapkontextNames::skinClassic, false},
        {"SHAPES", GoldLogic::SKIN_SHAPE, Localization::SHOP_SKIN_SHAPE, BitmapkontextNames::skinShape, false},
        {"ALIEN", GoldLogic::SKIN_ALIEN, Localization::SHOP_SKIN_ALIEN, BitmapkontextNames::skinAlien, false},
        {"POOP", GoldLogic::SKIN_POOP, Localization::SHOP_SKIN_POOP, BitmapkontextNames::skinPoop, true},
        {"CANDY", GoldLogic::SKIN_CANDY, Localization::SHOP_SKIN_CANDY, BitmapkontextNames::skinCandy, false},
    };
    m_stripHolder->mouseChildren(true);
    m_stripHolder->y(STRIP_Y);
    // Items beyond the panel's inner edges are cut away.
    m_stripHolder->clipRect(platform::Rect{10, -20, WIDTH - 20.0, ShopSkinItem::HEIGHT + 30.0});
    for (const SkinRow& row : rows) {
        auto item = std::make_unique<ShopSkinItem>(globalStage, runtime, row.skin, row.product, row.name,
                                                   row.picture, row.popular);
        // The strip gets a plain pointer. It stays good after the move into m_items below, because
        // the move passes on ownership and leaves the item where it is.
        m_strip->_addItem(item.get());
        item->y(0);
        m_stripHolder->addChild(*item->_getGraphics());
        m_items.push_back(std::move(item));
    }
    m_strip->_init();
    m_container->addChild(*m_stripHolder);
    m_strip->SIGNAL_GO_ON_ITEM.add([this](mainMenu::SliderItemPrototype* item) { m_strip->_selectItem(item, true); });
    // The cast holds because the loop above puts nothing but ShopSkinItem on this strip; an item
    // of another type would break it.
    m_strip->SIGNAL_ITEM_CLICK.add([this](mainMenu::SliderItemPrototype* item) {
        _clickOnSkin(static_cast<ShopSkinItem*>(item)->_getSkinId());
    });

    m_close->_getGraphics()->x((WIDTH - 112) / 2);
    m_close->_getGraphics()->y(HEIGHT - 96);
    m_container->addChild(*m_close->_getGraphics());
    m_close->SIGNAL_CLICK.add([this](const gstage::UserData&) { _backClick(); });

    // An offer changes prices but no skin's state, so only the prices are worked out again.
    m_offerSlot = GoldLogic::SIGNAL_CHANGE_OFFER.connect([this] {
        for (auto& item : m_items) item->_refreshPrice();
    });
    // All items are refreshed on either signal, since putting one skin in use also changes the
    // look of the one used before.
    m_statusSlot = m_profile.SIGNAL_SKIN_STATUS_CHANGED.connect([this](const std::string&, const std::string&) {
        o_refreshStatuses();
    });
    m_activatedSlot = m_profile.SIGNAL_SKIN_ACTIVATED_CHANGED.connect([this](const std::string&) { o_refreshStatuses(); });
    o_refreshStatuses();
    // Comes after the container has been placed, because the fade takes its x and y as they are
    // now.
    _initFadeIn(m_container, m_container->x(), m_container->y(), WIDTH, HEIGHT, 0.5, 0.5);
}

// Closes while the members still exist: o_deactivated uses the strip, the question and the
// background, and a call from the base destructor would no longer reach this override.
PopUpShop::~PopUpShop() {
    _activate(false);
    // The strip goes before the items it points to, and the holder lets go of their graphics
    // before m_items destroys them.
    m_strip.reset();
    m_stripHolder->removeChildren();
    m_items.clear();
    m_container->removeChildren();
    gui::StaticManager::_setSprite(m_stripHolder);
}

// The pointer stays owned by m_items; callers must expect null for an id that no item has.
ShopSkinItem* PopUpShop::_getItem(const std::string& skinId) const {
    for (const auto& item : m_items)
        if (item->_getSkinId() == skinId) return item.get();
    return nullptr;
}

void PopUpShop::_clickOnSkin(const std::string& skinId) {
    ShopSkinItem* item = _getItem(skinId);
    if (!item) return;
    // Judges the tap by the profile's present state and not by what the item last showed.
    o_refreshStatuses();
    if (item->_getStatus() == ShopSkinItem::ACTIVATED_SKIN) return;
    if (item->_getStatus() == ShopSkinItem::STATUS_READY_TO_USE) {
        // The items are not touched here; their new look comes through the profile's signal
        // connected in the constructor.
        m_profile._setSkinActivated(skinId);
        soundEngine::SoundModel::_playSoundFromFactoryID(SoundFactory::SKIN_ACTIVATED);
        SIGNAL_SKIN_ACTIVATED.dispatch(skinId);
        return;
    }
    const std::int32_t price = GoldLogic::_getGoldById(item->_getProductId());
    if (!GoldLogic::_canBuy(price)) {
        soundEngine::SoundModel::_playSoundFromFactoryID(SoundFactory::NO_GOLD);
        SIGNAL_NOT_ENOUGH_GOLD.dispatch(skinId);
        return;
    }
    // The price is passed on for display only. Nothing is charged until YES, when _buySkin looks
    // it up again.
    m_verify->_ask(skinId, price);
}

// Repeats the checks of _clickOnSkin, because the offer, the coins or the skin's state may have
// changed while the question was open.
void PopUpShop::_buySkin(const std::string& skinId) {
    ShopSkinItem* item = _getItem(skinId);
    if (!item) return;
    o_refreshStatuses();
    // A second YES for the same skin ends here: the first purchase has stored it as ready to use,
    // so it is not paid for twice.
    if (item->_getStatus() != ShopSkinItem::STATUS_LOCKED) return;
    const std::string& product = item->_getProductId();
    const std::int32_t price = GoldLogic::_getGoldById(product);
    if (!GoldLogic::_canBuy(price)) {
        soundEngine::SoundModel::_playSoundFromFactoryID(SoundFactory::NO_GOLD);
        SIGNAL_NOT_ENOUGH_GOLD.dispatch(skinId);
        return;
    }
    // The category is read before paying: it tells whether an offer's price was paid.
    const std::string category = GoldLogic::_getProductCategoryById(product);
    // Payment and the new state come before the signals, so listeners find the purchase already
    // complete.
    GoldLogic::_buy(price);
    m_profile._setSkinStatus(skinId, ShopSkinItem::STATUS_READY_TO_USE);
    soundEngine::SoundModel::_playSoundFromFactoryID(SoundFactory::SKIN_BUY);
    SIGNAL_SKIN_BOUGHT.dispatch(skinId, category);
    // The category is a copy, so it still names the offer that was paid even if a listener of the
    // signal above has ended that offer.
    if (category != GoldLogic::_CATEGORY_DEFAULT) SIGNAL_OFFER_USED.dispatch(category);
}

void PopUpShop::_backClick() {
    if (!_getActivated()) return;
    // The question first, then the shop.
    if (m_verify->_getActivated()) {
        m_verify->_backClick();
        return;
    }
    // Closed before the signal goes out, so a listener may open the shop again without having it
    // shut afterwards.
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

void PopUpShop::o_activated() {
    _fadeIn();
    o_refreshStatuses();
    for (auto& item : m_items) item->_refreshPrice();
    m_guiManager._getLayer()._addChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._addChild(m_container);
    m_strip->_activated();
    // The skin in use comes into view without a scroll.
    if (ShopSkinItem* current = _getItem(m_profile._getSkinActivated().value_or("")))
        m_strip->_selectItem(current, false);
}

void PopUpShop::o_deactivated() {
    // Closes the question directly and not through its _backClick, so no SIGNAL_NO is sent when
    // the shop goes away under it.
    m_verify->_activate(false);
    m_strip->_deativated();
    m_guiManager._getLayer()._removeChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._removeChild(m_container);
}

void PopUpShop::o_update() {
    PopUpAbstract::o_update();
    m_strip->_update();
}

// The skin in use wins over its stored status, and a skin without a stored status counts as
// locked. With ALIEN in use, CLASSIC stored as ready to use and nothing stored for CANDY, they
// become activated, ready to use and locked.
void PopUpShop::o_refreshStatuses() {
    const std::string active = m_profile._getSkinActivated().value_or("");
    for (auto& item : m_items) {
        if (item->_getSkinId() == active) item->_setStatus(ShopSkinItem::ACTIVATED_SKIN);
        else item->_setStatus(m_profile._getSkinStatus(item->_getSkinId()).value_or(ShopSkinItem::STATUS_LOCKED));
    }
}

}  // namespace morvi::popUp
