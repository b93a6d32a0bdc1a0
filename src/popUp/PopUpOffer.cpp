/*
 * Turns an offer id into a title, a time text and one row per product, then opens the dialog.
 * _showOffer first clears the rows of the previous offer, since one dialog serves one offer after
 * another. Sprites are borrowed from StaticManager for each showing and given back, while the
 * price fields stay in m_fieldPairs and are used again by row place. Closing leaves the rows
 * standing until the next offer or the destructor.
 */
#include "popUp/PopUpOffer.h"

#include <algorithm>

#include "config/BitmapkontextNames.h"
#include "economy/Offer.h"
#include "fonts/GFont.h"
#include "foundation/DateTimeHelper.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
using economy::Offer;
using localisation::Localization;
using playerProfile::GoldLogic;
constexpr std::int32_t ROWS_Y = 70;
constexpr std::int32_t ROW_HEIGHT = 58;
constexpr double ICON_HEIGHT = 54;
constexpr double COIN_SCALE = 0.6;
constexpr std::int32_t TEXT_MARGIN = 10;

// Both members are references, so a Product copies nothing and must be built from objects that
// outlive the list.
struct Product {
    const std::string& id;
    std::int32_t& icon;
};

// Any id not named here gets the solution title, so a new kind of offer needs its own line.
// _showOffer has already turned away ids that are no offer.
std::string titleKey(const std::string& offerId) {
    if (offerId == Offer::SUPERWEAPON_TRANSFORM) return "#POPUP_OFFER_SUPERWEAPON_TRANSFORM_TITLE";
    if (offerId == Offer::SUPERWEAPON_IMPLOSION) return "#POPUP_OFFER_SUPERWEAPON_IMPLOSION_TITLE";
    if (offerId == Offer::SUPERWEAPON_ALL) return "#POPUP_OFFER_SUPERWEAPON_ALL_TITLE";
    if (offerId == Offer::SKIN_POOP) return "#POPUP_OFFER_SKIN_POOP_TITLE";
    if (offerId == Offer::SKIN_CANDY) return "#POPUP_OFFER_SKIN_CANDY_TITLE";
    if (offerId == Offer::SKIN_ALIEN) return "#POPUP_OFFER_SKIN_ALIEN_TITLE";
    if (offerId == Offer::SKIN_ALL) return "#POPUP_OFFER_SKIN_ALL_TITLE";
    return "#POPUP_OFFER_SOLUTION_TITLE";
}

// Lists weapons first, then skins, then the solution, which is also the order of the rows. The
// last branch of each loop is a catch-all: a weapon id other than 15 counts as implosion, and a
// skin other than ALIEN or POOP as candy.
std::vector<Product> products(const Offer& offer) {
    std::vector<Product> list;
    for (const std::int32_t weapon : offer._weaponIds()) {
        if (weapon == 15) list.push_back({GoldLogic::SUPERWEAPON_TRANSFORM, BitmapkontextNames::boostTransformIcon});
        else list.push_back({GoldLogic::SUPERWEAPON_IMPLOSION, BitmapkontextNames::boostImplosionIcon});
    }
    for (const std::string& skin : offer._skinIds()) {
        if (skin == "ALIEN") list.push_back({GoldLogic::SKIN_ALIEN, BitmapkontextNames::skinAlien});
        else if (skin == "POOP") list.push_back({GoldLogic::SKIN_POOP, BitmapkontextNames::skinPoop});
        else list.push_back({GoldLogic::SKIN_CANDY, BitmapkontextNames::skinCandy});
    }
    if (offer._isSolutionOffer()) list.push_back({GoldLogic::LEVEL_SOLUTION, BitmapkontextNames::offerShowSolution});
    return list;
}

gstage::GSpriteElementary* art(std::int32_t texture, double pivotX, double pivotY) {
    gstage::GSpriteElementary* s = gui::StaticManager::_getSpriteTextured(texture);
    s->_setPivotOnTextureByPercent(pivotX, pivotY);
    return s;
}
}  // namespace

PopUpOffer::PopUpOffer(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT) {
    // Gives y 280, which is 36 below the end of a full three rows (70 + 3 * 58 = 244).
    m_mainText->y(HEIGHT - 140);
    SIGNAL_CLICK.add([this] { _backClick(); });
}

PopUpOffer::~PopUpOffer() {
    _activate(false);
    o_clearRows();
}

void PopUpOffer::_showOffer(const std::string& offerId, double msLeft) {
    if (!Offer::_isOfferId(offerId)) return;
    o_clearRows();
    Localization::_mapAndUpdateBasic(m_titleText, titleKey(offerId));
    // The time is formatted once from msLeft; this class does not count it down while the dialog
    // is open.
    Localization::_mapAndUpdateAdvanced(m_mainText, "#OFFER_TIME_LIMETED", " ",
                                        foundation::DateTimeHelper::_formatTimeIntervalToShopSortVersion(msLeft));
    const auto list = products(Offer(offerId, 0, 1));
    // Centres the rows in the space of three: three start at 70, two at 99 and one at 128.
    double y = ROWS_Y + (3 - static_cast<double>(list.size())) * ROW_HEIGHT / 2;
    for (const Product& p : list) {
        RowArt a{art(p.icon, 0.5, 0.5), art(BitmapkontextNames::salesLine, 0.5, 0.5),
                 art(BitmapkontextNames::softCurrency, 0, 0.5)};
        const auto& t = a.icon->_getGTexture();
        // Brings icons of different sizes to the same height: one 108 high is scaled by 0.5.
        // Without a texture or a height the scale stays 1, which avoids a division by zero.
        const double iconScale = t && t->displayHeight() > 0 ? ICON_HEIGHT / t->displayHeight() : 1;
        a.icon->scaleX(iconScale);
        a.icon->scaleY(iconScale);
        a.icon->x(WIDTH / 2.0 - 150);
        a.icon->y(y + ROW_HEIGHT / 2.0);
        // The fields are made once per row place and kept for the next offer.
        if (m_fieldPairs.size() <= m_rows.size())
            m_fieldPairs.emplace_back(fonts::GFont::_getFontMorviSolid(24, fonts::GFont::COLOR_GRAY_LEVEL_1),
                                      fonts::GFont::_getFontMorviSolid(30, fonts::GFont::COLOR_GREEN));
        // m_rows.size() is the place of the row being built, as the row is pushed only at the end
        // of the pass. Row copies the two pointers, so later growth of m_fieldPairs does not
        // affect it.
        Row row{p.id, m_fieldPairs[m_rows.size()].first, m_fieldPairs[m_rows.size()].second};
        row.oldPrice->_widthAutoSize();
        row.price->_widthAutoSize();
        row.oldPrice->_setText(std::to_string(GoldLogic::_getGoldInfoByCategory(p.id)));
        row.price->_setText(std::to_string(GoldLogic::_getGoldInfoByCategory(p.id, offerId)));
        // Measured after the text is set, as the width follows the text. The margin is taken off
        // to get the width of the digits: a field 70 wide gives 60, so with x at 230 the field
        // stands at 225, the strike is centred at 260 and 70 long, and the coin starts at 314. A
        // coin 50 wide takes 30 there, which moves x to 352 for the new price.
        const double oldWidth = std::max(0, row.oldPrice->_width() - TEXT_MARGIN);
        double x = WIDTH / 2.0 - 90;
        row.oldPrice->x(x - TEXT_MARGIN / 2.0);
        row.oldPrice->y(y + 16);
        a.strike->x(x + oldWidth / 2);
        a.strike->y(y + ROW_HEIGHT / 2.0);
        if (a.strike->_getGTexture() && a.strike->_getGTexture()->displayWidth() > 0)
            a.strike->scaleX((oldWidth + 10) / a.strike->_getGTexture()->displayWidth());
        x += oldWidth + 24;
        a.coin->scaleX(COIN_SCALE);
        a.coin->scaleY(COIN_SCALE);
        a.coin->x(x);
        a.coin->y(y + ROW_HEIGHT / 2.0);
        x += (a.coin->_getGTexture() ? a.coin->_getGTexture()->displayWidth() * COIN_SCALE : 0) + 8;
        row.price->x(x - TEXT_MARGIN / 2.0);
        row.price->y(y + 10);
        for (platform::Node* n : std::initializer_list<platform::Node*>{a.icon, row.oldPrice, a.strike, a.coin,
                                                                        row.price})
            m_container->addChild(*n);
        m_rows.push_back(row);
        m_art.push_back(a);
        y += ROW_HEIGHT;
    }
    _activate(true);
}

void PopUpOffer::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

// The sprites are given back, but the fields are only taken out of the container, because
// m_fieldPairs keeps them for the next offer. Both lists are emptied together so that they stay
// parallel.
void PopUpOffer::o_clearRows() {
    for (const RowArt& a : m_art)
        for (gstage::GSpriteElementary* s : {a.icon, a.strike, a.coin}) gui::StaticManager::_setSprite(s);
    for (const Row& r : m_rows) {
        m_container->removeChild(*r.oldPrice);
        m_container->removeChild(*r.price);
    }
    m_art.clear();
    m_rows.clear();
}

}  // namespace morvi::popUp
