/*
 * Takes the text dialog, removes its single button and adds YES, NO and a row with the coin and
 * the price. _ask stores the skin, lays out the row and opens the dialog; YES sends the stored
 * skin on, while NO ends in _backClick. Nothing is charged here: the price is only shown, and the
 * listener of SIGNAL_YES does the buying.
 */
#include "popUp/PopUpVerifyBuySkin.h"

#include <algorithm>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/MorviShape.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::popUp {

namespace {
using localisation::Localization;
constexpr std::int32_t BUTTON_WIDTH = 160;
constexpr std::int32_t BUTTON_GAP = 40;
constexpr std::int32_t PRICE_Y = 130;
constexpr double COIN_SCALE = 0.7;
// Room inside a text field's width that its digits do not fill, taken as 5 on each side.
constexpr std::int32_t TEXT_MARGIN = 10;
}  // namespace

PopUpVerifyBuySkin::PopUpVerifyBuySkin(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT),
      m_yes(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_4, 24)),
      m_no(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_4, 24)),
      m_coin(gui::StaticManager::_getSpriteTextured(config::BitmapkontextNames::softCurrency)),
      m_price(fonts::GFont::_getFontMorviSolid(30, fonts::GFont::COLOR_GREEN)) {
    Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_VERIFY_BUY_SKIN_TITLE");
    Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_VERIFY_BUY_SKIN_MAIN");
    m_mainText->y(60);
    m_container->removeChild(*m_apply->_getGraphics());
    Localization::_mapAndUpdateBasic(m_yes->_text, Localization::BUTTON_YES);
    Localization::_mapAndUpdateBasic(m_no->_text, Localization::BUTTON_NO);
    // (560 - 320 - 40) / 2 = 100: YES starts at 100 and NO at 300, which ends at 460 and leaves
    // 100 on the right as well.
    const std::int32_t left = (WIDTH - 2 * BUTTON_WIDTH - BUTTON_GAP) / 2;
    m_yes->_getGraphics()->x(left);
    m_no->_getGraphics()->x(left + BUTTON_WIDTH + BUTTON_GAP);
    for (gui::ButtonMorvi* b : {m_yes.get(), m_no.get()}) {
        b->_getGraphics()->y(HEIGHT - 100);
        m_container->addChild(*b->_getGraphics());
    }
    m_coin->_setPivotOnTextureByPercent(0, 0.5);
    m_coin->scaleX(COIN_SCALE);
    m_coin->scaleY(COIN_SCALE);
    m_price->_widthAutoSize();
    m_container->addChild(*m_coin);
    m_container->addChild(*m_price);
    m_yes->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        // The id is copied and the dialog closed before the signal, so a listener may call _ask
        // for another skin without changing the id being sent or having the new question closed.
        const std::string skin = m_skinId;
        _activate(false);
        SIGNAL_YES.dispatch(skin);
    });
    m_no->SIGNAL_CLICK.add([this](const gstage::UserData&) { _backClick(); });
}

PopUpVerifyBuySkin::~PopUpVerifyBuySkin() {
    _activate(false);
    m_container->removeChild(*m_coin);
    // The coin was taken from StaticManager and goes back there, once the container no longer
    // holds it.
    gui::StaticManager::_setSprite(m_coin);
}

void PopUpVerifyBuySkin::_ask(const std::string& skinId, std::int32_t price) {
    m_skinId = skinId;
    m_price->_setText(std::to_string(price));
    // The coin and the price as one row, centred.
    const double coinWidth = m_coin->_getGTexture() ? m_coin->_getGTexture()->displayWidth() * COIN_SCALE : 0;
    const double priceWidth = std::max(0, m_price->_width() - TEXT_MARGIN);
    // With a coin 40 wide and a price field of 70, the digits count as 60 and x = (560 - 40 - 8 -
    // 60) / 2 = 226; the digits end at 334, again 226 from the edge.
    const double x = (WIDTH - coinWidth - 8 - priceWidth) / 2;
    m_coin->x(x);
    m_coin->y(PRICE_Y + 22);
    m_price->x(x + coinWidth + 8 - TEXT_MARGIN / 2.0);
    m_price->y(PRICE_Y);
    _activate(true);
}

void PopUpVerifyBuySkin::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_NO.dispatch();
}

}  // namespace morvi::popUp
