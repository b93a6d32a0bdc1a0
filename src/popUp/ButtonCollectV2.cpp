#include "popUp/ButtonCollectV2.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/MorviShape.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::popUp {

namespace {
using config::BitmapkontextNames;
constexpr double COIN_SCALE = 0.6;
constexpr double PLUS_SCALE = 0.55;
constexpr std::int32_t GAP = 6;
constexpr std::uint32_t PLUS_TINT = 0xB7FF00;
// The drawn text has a margin for its outline; the row leaves it out.
constexpr std::int32_t TEXT_MARGIN = 10;
// Room kept clear at each of the pill's rounded ends.
constexpr double END_ROOM = 14;
// Where the label's line stands at its natural size (the standard label's y).
constexpr double LABEL_TOP = 25;
}  // namespace

ButtonCollectV2::ButtonCollectV2(std::int32_t fontSize, std::int32_t width, bool plusSign)
    : ButtonMorvi(gstage::UserData{}, gui::MorviShape::SIZE_3, fontSize),
      m_width(width),
      m_plusSign(plusSign),
      m_plus(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::signPlus)),
      m_coin(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::softCurrency)),
      m_number(fonts::GFont::_getFontMorviSolid(fontSize, fonts::GFont::COLOR_GREEN)) {
    m_bgTexture->_width(width);
    _text->_widthAutoSize();
    m_number->_widthAutoSize();
    m_plus->_setPivotOnTextureByPercent(0, 0.5);
    m_plus->_setColor(PLUS_TINT);
    m_coin->_setPivotOnTextureByPercent(0, 0.5);
    // Beneath the tap area, which stays the top child.
    m_root->addChildAt(*m_plus, m_root->numChildren() - 1);
    m_root->addChildAt(*m_coin, m_root->numChildren() - 1);
    m_root->addChildAt(*m_number, m_root->numChildren() - 1);
    m_refreshSlot = localisation::Localization::SIGNAL_REFRESH_LOCALIZACTION.connect([this] { _layout(); });
    _setValue(0);
}

ButtonCollectV2::~ButtonCollectV2() {
    gui::StaticManager::_setSprite(m_plus);
    gui::StaticManager::_setSprite(m_coin);
}

void ButtonCollectV2::_setValue(std::int32_t value) {
    m_value = value;
    m_number->_setText(std::to_string(value));
    _layout();
}

void ButtonCollectV2::_textInfoVisible(bool flag) {
    m_infoVisible = flag;
    _layout();
}

void ButtonCollectV2::_layout() {
    // The whole face as drawn takes taps, coin and number included, however
    // the owner stretched or moved the pill.
    double faceLeft = 0, faceWidth = m_width;
    if (const std::optional<platform::Rect> face = m_bgTexture->_getGraphics()->drawnBounds(m_root)) {
        faceLeft = face->x;
        faceWidth = face->width;
        m_buttonArea->_getGraphics()->x(face->x);
        m_buttonArea->_getGraphics()->y(face->y);
        m_buttonArea->_setSize(static_cast<std::int32_t>(face->width), static_cast<std::int32_t>(face->height));
    }
    const bool showValue = m_infoVisible && m_value != 0;
    _text->visible(m_infoVisible);
    m_plus->visible(showValue && m_plusSign);
    m_coin->visible(showValue);
    m_number->visible(showValue);

    const double labelWidth = std::max(0, _text->_width() - TEXT_MARGIN);
    double rowWidth = labelWidth;
    const double plusWidth = m_plus->_getGTexture() ? m_plus->_getGTexture()->displayWidth() * PLUS_SCALE : 0;
    const double coinWidth = m_coin->_getGTexture() ? m_coin->_getGTexture()->displayWidth() * COIN_SCALE : 0;
    const double numberWidth = std::max(0, m_number->_width() - TEXT_MARGIN);
    if (showValue) {
        rowWidth += GAP + coinWidth + GAP + numberWidth;
        if (m_plusSign) rowWidth += GAP + plusWidth;
    }
    // A row wider than the pill (a long word, a large amount) is made
    // smaller as a whole, about its middle line, rather than run past the
    // pill's rounded ends.
    const double room = faceWidth - 2 * END_ROOM;
    const double k = rowWidth > room && rowWidth > 0 ? room / rowWidth : 1;
    const double lineMiddle = LABEL_TOP + _text->_height() / 2.0;
    for (fonts::MTextField* field : {_text, m_number}) {
        field->scaleX(k);
        field->scaleY(k);
    }
    m_plus->scaleX(PLUS_SCALE * k);
    m_plus->scaleY(PLUS_SCALE * k);
    m_coin->scaleX(COIN_SCALE * k);
    m_coin->scaleY(COIN_SCALE * k);
    double x = faceLeft + (faceWidth - rowWidth * k) / 2;
    const double middle = m_bgTexture->_height / 2.0;
    const double textY = lineMiddle - _text->_height() * k / 2;
    _text->x(x - TEXT_MARGIN / 2.0 * k);
    _text->y(textY);
    x += labelWidth * k;
    if (!showValue) return;
    if (m_plusSign) {
        x += GAP * k;
        m_plus->x(x);
        m_plus->y(middle);
        x += plusWidth * k;
    }
    x += GAP * k;
    m_coin->x(x);
    m_coin->y(middle);
    x += (coinWidth + GAP) * k;
    m_number->x(x - TEXT_MARGIN / 2.0 * k);
    m_number->y(textY);
}

}  // namespace morvi::popUp
