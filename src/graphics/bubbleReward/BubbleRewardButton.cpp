/*
 * Stacks a coin, a value text and a bubble under an invisible square that takes the taps. A tap on
 * the square is passed on as SIGNAL_CLICK with the button's own user data. The draw hook runs the
 * wobble from two phases. _dispose may come well before the destructor, so code that uses the coin
 * or the bubble checks for null.
 */
#include "graphics/bubbleReward/BubbleRewardButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "graphics/animations/AnimationPicture.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

// A tile of 60 gives 54; the lower limit of 1 keeps the side positive for tiny tiles.
std::int32_t areaSide() { return std::max(1, foundation::Constants::_TILE_SIZE - 6); }

constexpr double ICON_SCALE = 0.54;
constexpr double ROW_GAP = 2;
// The drawn text carries a margin for its outline on each side.
constexpr double TEXT_MARGIN = 5;

}  // namespace

// The area gets empty user data, since the click handler sends m_userData instead.
BubbleRewardButton::BubbleRewardButton(bool videoAd, gstage::UserData userData)
    : m_area(gstage::UserData{}, areaSide(), areaSide()), m_userData(std::move(userData)) {
    _layerIndex(gstage::LayerDepthConfiguration::BUTTON_AREA);
    mouseChildren(true);
    m_icon = StaticManager::_getSprite(AnimationPicture::_texture(BitmapkontextNames::softCurrency));
    m_icon->_setPivotOnTextureByPercent(0, 0);
    m_icon->y(-16);
    m_text = fonts::GFont::_getFontMorviSolid(24);
    m_text->_setText("+5");
    m_text->y(-19);
    o_layoutRow();
    m_bubble = StaticManager::_getSprite(
        AnimationPicture::_texture(videoAd ? BitmapkontextNames::playVideoAd : BitmapkontextNames::bigBubble));
    // The video picture lies behind the coin and the text, while the plain bubble is drawn over
    // them.
    if (videoAd) {
        addChild(*m_bubble);
        addChild(*m_icon);
        addChild(*m_text);
    } else {
        addChild(*m_icon);
        addChild(*m_text);
        addChild(*m_bubble);
    }
    auto* area = m_area._getGraphics();
    // Dividing by 2.0 keeps the half pixel: a side of 55 starts at -27.5.
    area->x(-areaSide() / 2.0);
    area->y(-areaSide() / 2.0);
    addChild(*area);
    // m_userData is read at the tap, so a later _userData call takes effect.
    m_area.SIGNAL_CLICK.add([this](const gstage::UserData&) { SIGNAL_CLICK.dispatch(m_userData); });
    drawHook([this] { o_wobble(); });
}

BubbleRewardButton::~BubbleRewardButton() {
    // The hook goes first because the wobble uses the text and the sprites.
    drawHook(nullptr);
    _dispose();
    if (m_text != nullptr && m_text->parent() == this) removeChild(*m_text);
    // The area is a member and is destroyed after this body, so its graphics leave the child list
    // now.
    removeChild(*m_area._getGraphics());
}

void BubbleRewardButton::_setValue(std::int32_t value) {
    m_value = value;
    // Appended, not "+" + text: GCC 12 warns falsely (-Wrestrict) on that form.
    std::string text(1, '+');
    text.append(std::to_string(value));
    m_text->_setText(text);
    // A longer value widens the text, so the row is centred again.
    o_layoutRow();
}

void BubbleRewardButton::o_layoutRow() {
    // Coin and value centred on the bubble, so that neither reaches past the
    // cell it floats on.
    const auto& coin = m_icon ? m_icon->_getGTexture() : nullptr;
    const double coinWidth = coin ? coin->displayWidth() * ICON_SCALE : 0;
    const double textWidth = std::max(0.0, m_text->_width() - 2 * TEXT_MARGIN);
    // A coin 40 wide counts as 21.6 and a text of 40 as 30, so left is -26.8. The coin then goes
    // to -27 and the text to -8, its margin reaching back over the gap.
    const double left = -(coinWidth + ROW_GAP + textWidth) / 2;
    if (m_icon) m_icon->x(std::round(left));
    m_text->x(std::round(left + coinWidth + ROW_GAP - TEXT_MARGIN));
}

void BubbleRewardButton::_dispose() {
    SIGNAL_CLICK.removeAll();
    StaticManager::_setSprite(m_icon);
    StaticManager::_setSprite(m_bubble);
    // With the pointers cleared the wobble skips both sprites, and the destructor's call does not
    // hand them back a second time.
    m_icon = nullptr;
    m_bubble = nullptr;
}

void BubbleRewardButton::o_wobble() {
    m_iter1 += 0.1;
    m_iter2 += 0.05;
    // Width follows the cosine and height the sine, so they peak a quarter cycle apart, each
    // between 0.67 and 0.73. One cycle takes about 63 drawings.
    if (m_bubble != nullptr) m_bubble->_setScale(0.7 + std::cos(m_iter1) * 0.03, 0.7 + std::sin(m_iter1) * 0.03);
    m_text->scaleX(1 + std::cos(m_iter2) * 0.1);
    m_text->scaleY(1 + std::sin(m_iter2) * 0.03);
    // The coin shares the text's phase, so the two pulse together, at half the bubble's pace.
    if (m_icon != nullptr)
        m_icon->_setScale(ICON_SCALE + std::cos(m_iter2) * 0.05, ICON_SCALE + std::sin(m_iter2) * 0.05);
}

}  // namespace morvi::graphics
