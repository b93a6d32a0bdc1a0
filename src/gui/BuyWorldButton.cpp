#include "gui/BuyWorldButton.h"

#include <string>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "localisation/Localization.h"

namespace morvi::gui {

namespace {
constexpr double BACKGROUND_WIDTH = 260;
}  // namespace

BuyWorldButton::BuyWorldButton()
    : ButtonMorvi({}, MorviShape::BUY_WORLD, 36),
      m_coin(std::make_unique<gstage::GSpriteElementary>()),
      m_group(std::make_unique<platform::Node>()) {
    _text->_widthAutoSize();
    _text->_disposeWhenSetText = true;
    // The coin is placed by its top-left corner, as everywhere in the game.
    m_coin->_setPivotOnTextureByPercent(0, 0);
    m_coin->_setTexture(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::softCurrency));
    m_coin->_setOffsetScale(COIN_OFFSET_SCALE);
    m_coin->x(0);
    m_coin->y(26);
    // Taps go through the group to the tap area below it.
    m_group->mouseChildren(false);
    m_group->addChild(*m_coin);
    m_group->addChild(*_text);
    _text->x(44);
    m_root->addChild(*m_group);
}

BuyWorldButton::~BuyWorldButton() { m_group->removeChildren(); }

void BuyWorldButton::_setValue(std::int32_t value) {
    if (value == 0) {
        localisation::Localization::_mapAndUpdateBasic(_text, "#BUTTON_UNLOCK");
        m_unlockBound = true;
        m_coin->visible(false);
        m_group->x(static_cast<std::int32_t>((BACKGROUND_WIDTH - (_text->_width() + 84)) * 0.5));
    } else {
        m_coin->visible(true);
        // Once bound to the unlock text, the label would take that text back
        // at the next language change: the price replaces the binding
        // instead, as a key no table holds, which shows as itself.
        if (m_unlockBound)
            localisation::Localization::_mapAndUpdateBasic(_text, std::to_string(value));
        else
            _text->_setText(std::to_string(value));
        m_group->x(static_cast<std::int32_t>((BACKGROUND_WIDTH - (_text->_width() + 45)) * 0.5));
    }
    m_group->y(6);
}

}  // namespace morvi::gui
