/*
 * Assembles the button from sprites borrowed from StaticManager under one root, and passes the
 * background's pointer events on as signals carrying the item itself. The layout chooses the
 * background and positions, while the state chooses tints, overlays, glow and, for some states,
 * whether presses get through. The price text follows the gold table whenever offers change. A
 * creator must call _setState after construction, since the constructor leaves the button deaf.
 */
#include "ingame/SuperWeaponItem.h"

#include <string>
#include <utility>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/DateTimeHelper.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"
#include "localisation/Localization.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::ingame {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

// About 0.6, shared by the icon, coin and lock so that they shrink alike.
constexpr double kIconScale = 1 / 1.66;
constexpr std::int32_t kLoadingSide = 110;
constexpr std::int32_t kPriceShift = 24;

struct LayoutRow {
    std::int32_t* background;
    double iconX, iconY, coinX, coinY;
};

LayoutRow layoutRow(std::int32_t layout) {
    switch (layout) {
        case SuperWeaponItem::CIRCLE:
            return {&BitmapkontextNames::buttonBgCircle2, 15, 8, 24, 86};
        case SuperWeaponItem::REC:
            return {&BitmapkontextNames::buttonBgRec2, 26, 12, 19, 60};
        // Same positions as CIRCLE; the background differs, and _setLayOut adds the progress text.
        default:
            return {&BitmapkontextNames::buttonBgCircle3, 15, 8, 24, 86};
    }
}

void setTextMultiplier(fonts::MTextField* text, double value) {
    text->red(value);
    text->green(value);
    text->blue(value);
}

}  // namespace

SuperWeaponItem::SuperWeaponItem(std::int32_t layoutType, std::string goldProductId)
    : _goldProductId(std::move(goldProductId)),
      m_root(StaticManager::_getSprite()),
      m_icon(StaticManager::_getSprite()),
      m_priceText(fonts::GFont::_getFontMorviSolid(20)),
      m_coinIcon(StaticManager::_getSprite()),
      m_loading(kLoadingSide),
      m_lockIcon(StaticManager::_getSprite()),
      m_progressText(fonts::GFont::_getFontMorviSolid(19, fonts::GFont::COLOR_YELLOW)) {
    m_background = StaticManager::_getSprite();
    m_background->_setPivotOnTextureByPercent(0, 0);
    m_background->mouseEnabled(true);
    m_icon->_setPivotOnTextureByPercent(0, 0);
    m_coinIcon->_setPivotOnTextureByPercent(0, 0);
    m_coinIcon->_setTexture(HudTexture::_get(BitmapkontextNames::softCurrencySmall));
    m_coinIcon->_setOffsetScale(kIconScale);
    m_lockIcon->_setPivotOnTextureByPercent(0, 0);
    m_lockIcon->_setTexture(HudTexture::_get(BitmapkontextNames::locked));
    m_lockIcon->_setOffsetScale(kIconScale);
    m_lockIcon->x(34);
    m_lockIcon->y(28);
    m_loading._getGraphics()->visible(false);
    m_progressText->x(88);
    m_progressText->y(42);

    // The order of adding is the stacking order, so the loading overlay and the lock lie over the
    // icon and price.
    m_root->addChild(*m_background);
    m_root->addChild(*m_icon);
    m_root->addChild(*m_priceText);
    m_root->addChild(*m_coinIcon);
    m_root->addChild(*m_loading._getGraphics());
    m_root->addChild(*m_lockIcon);
    // Comes after the children are in place, because it may add the progress text, which is left
    // out of the list above.
    _setLayOut(layoutType);

    // Hovering doubles the background's colour multipliers and leaving sets them back to 1,
    // whatever the state.
    m_overSlot = m_background->mouseOver().connect([this](const platform::NodeMouseEvent&) {
        m_background->red(2);
        m_background->green(2);
        m_background->blue(2);
        _signalOnMouseOver.dispatch(*this);
    });
    m_outSlot = m_background->mouseOut().connect([this](const platform::NodeMouseEvent&) {
        m_background->red(1);
        m_background->green(1);
        m_background->blue(1);
        _signalOnMouseOut.dispatch(*this);
    });
    m_downSlot =
        m_background->mouseDown().connect([this](const platform::NodeMouseEvent&) { _signalOnMouseDown.dispatch(*this); });
    m_upSlot =
        m_background->mouseUp().connect([this](const platform::NodeMouseEvent&) { _signalOnMouseUp.dispatch(*this); });
    // Fills in the price at once, as the signal below reports later changes only.
    o_refreshPrice();
    m_offerSlot = playerProfile::GoldLogic::SIGNAL_CHANGE_OFFER.connect([this] { o_refreshPrice(); });
    // Deaf until its creator gives it a state; the lock shows meanwhile.
    o_setTaps(false);
}

SuperWeaponItem::~SuperWeaponItem() {
    // The glow goes first because a tween is still turning it.
    o_dropGlow();
    // Children are detached before their sprites are handed back, so that a reused sprite does not
    // still hang under this root.
    m_root->removeChildren();
    if (m_saleHolder) {
        m_saleHolder->removeChildren();
        StaticManager::_setSprite(m_saleHolder);
    }
    if (m_doneMark) StaticManager::_setSprite(m_doneMark);
    StaticManager::_setSprite(m_lockIcon);
    StaticManager::_setSprite(m_coinIcon);
    StaticManager::_setSprite(m_icon);
    StaticManager::_setSprite(m_background);
    StaticManager::_setSprite(m_root);
}

void SuperWeaponItem::_setLayOut(std::int32_t layoutType) {
    // Any value other than CIRCLE or REC falls back to CIRCLE_EXTEND: 7 becomes 2.
    m_layout = layoutType == CIRCLE || layoutType == REC ? layoutType : CIRCLE_EXTEND;
    // Taken off first and added again at the end if the layout wants it, so switching layouts
    // leaves no stale progress text.
    m_root->removeChild(*m_progressText);
    const LayoutRow row = layoutRow(m_layout);
    m_background->_setTexture(HudTexture::_get(*row.background));
    m_icon->x(row.iconX);
    m_icon->y(row.iconY);
    m_coinIcon->x(row.coinX);
    m_coinIcon->y(row.coinY);
    // The price sits 24 to the right of the coin: x = 48 in the circles, 43 in REC.
    m_priceText->x(row.coinX + kPriceShift);
    m_priceText->y(row.coinY);
    if (m_layout == CIRCLE_EXTEND) m_root->addChild(*m_progressText);
}

void SuperWeaponItem::_setIcon(std::int32_t textureId) {
    m_iconId = textureId;
    m_icon->_setTexture(HudTexture::_get(textureId));
    m_icon->_setOffsetScale(kIconScale);
}

void SuperWeaponItem::o_setTaps(bool on) {
    m_root->mouseEnabled(on);
    // The background is a child of the root, so this flag decides whether presses reach it.
    m_root->mouseChildren(on);
}

// Reading one flag is enough, since o_setTaps sets both to the same value.
bool SuperWeaponItem::_takesTaps() const { return m_root->mouseChildren(); }

// Undoes o_grey: no filter, and multipliers back at 1.
void SuperWeaponItem::o_plain(gstage::GSpriteElementary* sprite) {
    sprite->_filter();
    sprite->red(1);
    sprite->green(1);
    sprite->blue(1);
}

void SuperWeaponItem::o_grey(gstage::GSpriteElementary* sprite, double value) {
    sprite->_filter(&m_filter);
    sprite->red(value);
    sprite->green(value);
    sprite->blue(value);
}

void SuperWeaponItem::o_dropGlow() {
    if (!m_glow) return;
    // The tween must stop before the sprite returns to StaticManager, or it would go on turning a
    // sprite that may by then serve elsewhere.
    m_glowTween._remove();
    m_glowTween = {};
    StaticManager::_setSprite(m_glow);
    m_glow = nullptr;
}

// Clears the extras of the previous state, lets the switch set tints and collect flags, then
// applies the flags in one place. Taps carry over where a case does not set them: _STATE_DISABLED
// and both completed states keep what the state before had, so a locked button that becomes
// completed stays deaf, and a normal one keeps reporting presses.
void SuperWeaponItem::_setState(std::int32_t state) {
    m_state = state;
    m_priceText->visible(true);
    m_coinIcon->visible(true);
    if (m_doneMark) m_root->removeChild(*m_doneMark);
    // Dropped even when the new state glows too; a fresh glow is then made below.
    o_dropGlow();

    bool lock = false, overlay = false, priceShown = true, glow = false, done = false;
    switch (state) {
        case _STATE_NORMAL:
        case _FIRST_RUN:
            o_plain(m_background);
            o_plain(m_icon);
            o_plain(m_coinIcon);
            setTextMultiplier(m_priceText, 1);
            o_setTaps(true);
            // The glow is all that sets a first run apart from the normal look.
            glow = state == _FIRST_RUN;
            break;
        case _STATE_SELECTED:
            // Only the filter is cleared here, so a background brightened by hovering stays bright
            // when selected.
            m_background->_filter();
            o_plain(m_icon);
            o_plain(m_coinIcon);
            setTextMultiplier(m_priceText, 1);
            o_setTaps(true);
            break;
        case _STATE_DISABLED:
        case _STATE_IN_PROGRESS:
            m_background->_filter(&m_filter);
            o_grey(m_icon, 0.5);
            o_grey(m_coinIcon, 0.5);
            setTextMultiplier(m_priceText, 0.5);
            overlay = state == _STATE_IN_PROGRESS;
            // Work in progress turns taps on, while plain disabled leaves them as they were.
            if (overlay) o_setTaps(true);
            break;
        case _STATE_LOCKED:
            m_background->_filter(&m_filter);
            o_grey(m_icon, 0.5);
            o_grey(m_coinIcon, 0.5);
            setTextMultiplier(m_priceText, 0.5);
            lock = true;
            priceShown = false;
            o_setTaps(false);
            break;
        case _STATE_COMPLETED:
        case _STATE_COMPLETED_AND_FIRTS_RUN:
            m_background->_filter(&m_filter);
            // The icon is dimmed less than in the disabled look, 0.7 against 0.5.
            o_grey(m_icon, 0.7);
            o_grey(m_coinIcon, 0.5);
            setTextMultiplier(m_priceText, 0.5);
            priceShown = false;
            done = true;
            glow = state == _STATE_COMPLETED_AND_FIRTS_RUN;
            break;
        default:
            // A code the game never uses keeps the looks it had.
            break;
    }
    // Applied for every code, so one unknown to the switch keeps its tints and taps but loses the
    // lock and overlay and shows the price.
    m_lockIcon->visible(lock);
    m_loading._getGraphics()->visible(overlay);
    m_priceText->visible(priceShown);
    m_coinIcon->visible(priceShown);

    if (glow) {
        m_glow = StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::flare));
        m_glow->blendMode(platform::BlendMode::Add);
        m_glow->red(2);
        m_glow->green(2);
        m_glow->blue(2);
        m_glow->x(45);
        m_glow->y(45);
        m_glow->_setOffsetScale(HudTexture::_flareFactor(m_glow->_getGTexture()));
        m_glow->_setScale(6, 6);
        // Index 0 puts the glow behind the background and everything else.
        m_root->addChildAt(*m_glow, 0);
        // Kept in a member so that o_dropGlow can stop it.
        m_glowTween = StaticManager::_getGTween(m_glow, 200, false, 1, 2147483647);
        m_glowTween->_setEaseNone();
        m_glowTween->_activatedRotation(6.26);
    }
    if (done) {
        // Made on first need and then kept; other states merely detach it.
        if (!m_doneMark) {
            m_doneMark = StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::doneBigGreen));
            m_doneMark->x(56);
            m_doneMark->y(84);
        }
        // Added last, so the mark lies over the other parts.
        m_root->addChild(*m_doneMark);
    }
}

// Works by attaching and detaching, while _setState works by visibility. The price therefore shows
// only when both allow it, and neither call undoes the other.
void SuperWeaponItem::_setVisibleGoldValue(bool visible) {
    m_goldVisible = visible;
    if (visible) {
        m_root->addChild(*m_priceText);
        m_root->addChild(*m_coinIcon);
    } else {
        m_root->removeChild(*m_priceText);
        m_root->removeChild(*m_coinIcon);
    }
}

void SuperWeaponItem::o_refreshPrice() {
    // Looked up anew each time by product id, so the text shows the price in force at that moment.
    m_priceText->_setText(std::to_string(playerProfile::GoldLogic::_getGoldById(_goldProductId)));
}

// The label is built at the first offer and reused afterwards; later calls just recolour the price
// and attach the holder again.
void SuperWeaponItem::_offerActivated() {
    if (!m_saleHolder) {
        m_saleHolder = StaticManager::_getSprite();
        m_saleHolder->_setScale(0.6, 0.6);
        m_saleText = fonts::GFont::_getFontMorviSolid(25, SALE_COLOR);
        m_saleText->_alignL();
        m_saleText->_disposeWhenSetText = true;
        m_saleText->x(-10);
        m_saleText->y(108);
        m_saleText->rotation(-0.6);
        m_saleHolder->addChild(*m_saleText);
    }
    m_priceText->_colorRedraw(SALE_COLOR);
    m_root->addChild(*m_saleHolder);
}

void SuperWeaponItem::_offerDeactivated() {
    // Back to white even if no offer was ever shown; the holder is detached but kept for the next
    // one.
    m_priceText->_colorRedraw(fonts::GFont::COLOR_WHITE);
    if (m_saleHolder) m_root->removeChild(*m_saleHolder);
}

void SuperWeaponItem::_offerUpdate(double millisecondsLeft) {
    // There is no label before the first _offerActivated, so earlier updates do nothing.
    if (!m_saleText) return;
    localisation::Localization::_mapAndUpdateAdvanced(
        m_saleText, std::vector<std::string>{"#OFFER_SALE", " ",
                                             foundation::DateTimeHelper::_formatTimeIntervalToShopSortVersion(
                                                 millisecondsLeft)});
}

// Completion means exact equality: 3 of 5 writes "3/5" and is not complete, 5 of 5 is, and so is 0
// of 0.
void SuperWeaponItem::_setProgress(std::int32_t current, std::int32_t total) {
    m_solutionProgressCompleted = current == total;
    m_progressText->_setText(std::to_string(current) + "/" + std::to_string(total));
}

// May be called in any state, but the overlay is visible only in _STATE_IN_PROGRESS.
void SuperWeaponItem::_setLoadingProgress(double progress) { m_loading._setProgress(progress); }

}  // namespace morvi::ingame
