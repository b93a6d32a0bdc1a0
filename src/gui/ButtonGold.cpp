/*
 * Shows the coin count and plays a short effect when it grows. _setValue compares the new count
 * with m_lastValue and, on a gain, sets the flare and the number to their starting sizes; _update
 * then moves them one step per call until the flare has faded. The mouse works only through the
 * background, whose press sends SINGLA_CLICK_ON_PANEL. Sprites come from StaticManager and go back
 * to it in the destructor.
 */
#include "gui/ButtonGold.h"

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/FormatNumber.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "soundEngine/SoundModel.h"

namespace morvi::gui {

namespace {
// Same value as ButtonMorvi::CLICK_SOUND_ID but not tied to it: a change there does not reach this
// button.
constexpr std::int32_t CLICK_SOUND_ID = 21;

void setColor(platform::Node& node, double value) {
    node.red(value);
    node.green(value);
    node.blue(value);
    node.alpha(1);
}
}  // namespace

ButtonGold::ButtonGold()
    : m_container(StaticManager::_getSpriteGUI(LayerConfig::GOLD_BUTTON, nullptr, 0)),
      m_bg(std::make_unique<MorviShape>()),
      m_coin(StaticManager::_getSpriteTextured(config::BitmapkontextNames::softCurrency)),
      m_plus(StaticManager::_getSpriteTextured(config::BitmapkontextNames::signPlus)),
      m_number(fonts::GFont::_getFontMorviNumber(24, 5)),
      m_flare(StaticManager::_getSpriteTextured(config::BitmapkontextNames::flare)) {
    m_container->mouseChildren(true);
    m_container->mouseEnabled(false);
    m_bg->_setSize(MorviShape::SIZE_2);
    gstage::GSpriteElementary* bg = m_bg->_getGraphics();
    bg->mouseEnabled(true);
    m_downSlot = bg->mouseDown().connect([this](const platform::NodeMouseEvent&) {
        SINGLA_CLICK_ON_PANEL.dispatch();
        soundEngine::SoundModel::_playSoundFromFactoryID(CLICK_SOUND_ID);
    });
    m_overSlot = bg->mouseOver().connect([this](const platform::NodeMouseEvent& e) { _rollOverHandler(e); });
    m_outSlot = bg->mouseOut().connect([this](const platform::NodeMouseEvent& e) { _rollOutHandler(e); });
    m_coin->_setPivotOnTextureByPercent(0, 0);
    m_coin->x(44);
    m_coin->y(22);
    m_coin->_setScale(0.54, 0.54);
    m_plus->_setPivotOnTextureByPercent(0, 0);
    m_plus->x(23);
    m_plus->y(27);
    m_plus->_setScale(0.87, 0.87);
    m_plus->_setOffsetScale(1 / 1.66);
    m_plus->_setColor(0xB7FF00);
    m_number->x(72);
    m_number->y(25);
    m_number->_padding = -6;
    m_flare->blendMode(platform::BlendMode::Add);
    m_flare->_setColor(0xFFFF00);
    m_flare->x(66);
    m_flare->y(35);
    m_container->addChild(*bg);
    m_container->addChild(*m_coin);
    m_container->addChild(*m_plus);
    m_container->addChild(*m_number);
}

ButtonGold::~ButtonGold() {
    // Empties the container first, so the sprites, and a flare still in mid-animation, are out of
    // it before they go back.
    m_container->removeChildren();
    m_bg.reset();
    StaticManager::_setSprite(m_coin);
    StaticManager::_setSprite(m_plus);
    StaticManager::_setSprite(m_flare);
    StaticManager::_setSpriteGUI(m_container);
}

void ButtonGold::_setValue(std::int32_t value) {
    // Strictly greater: the same or a lower count only changes the text. After 50, a 30 shows
    // plainly, and a 40 then animates, being measured against 30.
    if (value > m_lastValue) {
        m_animating = true;
        // A gain during a running animation finds the flare still attached, so it is detached
        // before being added again.
        if (m_flare->parent()) m_flare->parent()->removeChild(*m_flare);
        m_container->addChild(*m_flare);
        m_flare->alpha(1);
        m_flare->_setScale(3, 3);
        m_number->scaleX(2.85);
        m_number->scaleY(2.85);
    }
    m_number->_value(foundation::FormatNumber::_formatNumberinK2Round(value));
    m_lastValue = value;
}

void ButtonGold::_update() {
    if (!m_animating) return;
    m_flare->rotation(m_flare->rotation() + 0.03);
    m_flare->_setScale(m_flare->scaleX() - 0.1, m_flare->scaleY() - 0.1);
    // Sets the length of the effect: from 1 in steps of 0.04, about 25 calls.
    m_flare->alpha(m_flare->alpha() - 0.04);
    // Covers a seventh of the distance left to 1 per call: 2.85 becomes about 2.59 on the first
    // step, which gives a red of about 1.48 and a blue of about 0.19 below.
    const double s = m_number->scaleX() + (1 - m_number->scaleX()) / 7;
    m_number->scaleX(s);
    m_number->scaleY(s);
    m_number->green(1);
    m_number->red(2 - 0.2 * s);
    m_number->blue(2 - 0.7 * s);
    if (m_flare->alpha() <= 0) {
        setColor(*m_number, 1);
        m_animating = false;
        if (m_flare->parent()) m_flare->parent()->removeChild(*m_flare);
    }
}

void ButtonGold::_rollOverHandler(const platform::NodeMouseEvent& event) {
    setColor(*m_bg->_getGraphics(), 2);
    MouseCursorControl::_rollOverHandler(event);
}

void ButtonGold::_rollOutHandler(const platform::NodeMouseEvent& event) {
    setColor(*m_bg->_getGraphics(), 1);
    MouseCursorControl::_rollOutHandler(event);
}

}  // namespace morvi::gui
