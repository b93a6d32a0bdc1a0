/*
 * Joins a background and an icon under one root and listens to the mouse on whichever of the two
 * o_target picks. The same sprite also carries the roll-over tint, so input and feedback stay on
 * one node. A click goes to SIGNAL_CLICK with the user data, then the sound plays unless it is
 * switched off.
 */
#include "gui/ButtonMorviIcon.h"

#include "gui/StaticManager.h"
#include "soundEngine/SoundModel.h"

namespace morvi::gui {

namespace {
constexpr double ICON_OVER = 1.25;
constexpr double BACKGROUND_OVER = 2;
}  // namespace

ButtonMorviIcon::ButtonMorviIcon(std::int32_t sizeType, std::int32_t iconID, gstage::UserData userData,
                                 std::int32_t iconShiftX, std::int32_t iconShiftY, double iconScaleFactor)
    : m_bgTexture(std::make_unique<MorviShape>()),
      m_icon(StaticManager::_getSpriteTextured(iconID)),
      m_root(StaticManager::_getSprite()),
      m_sizeType(sizeType),
      m_userData(std::move(userData)) {
    m_root->mouseChildren(true);
    m_icon->_setPivotOnTextureByPercent(0, 0);
    m_icon->x(iconShiftX);
    m_icon->y(iconShiftY);
    m_icon->_setOffsetScale(iconScaleFactor);
    m_bgTexture->_setSize(sizeType);
    m_bgTexture->_getGraphics()->mouseEnabled(true);
    m_root->addChild(*m_bgTexture->_getGraphics());
    m_root->addChild(*m_icon);
    gstage::GSpriteElementary* target = o_target();
    target->mouseEnabled(true);
    m_clickSlot = target->mouseClick().connect([this](const platform::NodeMouseEvent&) { o_click(); });
    m_overSlot = target->mouseOver().connect([this](const platform::NodeMouseEvent& e) { _rollOverHandler(e); });
    m_outSlot = target->mouseOut().connect([this](const platform::NodeMouseEvent& e) { _rollOutHandler(e); });
}

ButtonMorviIcon::~ButtonMorviIcon() {
    // Takes the icon and the background off the root, so the icon and the root go back to
    // StaticManager unattached to each other.
    m_root->removeChildren();
    StaticManager::_setSprite(m_icon);
    StaticManager::_setSprite(m_root);
}

gstage::GSpriteElementary* ButtonMorviIcon::o_target() const {
    // m_sizeType is set only in the constructor, so the handlers keep tinting the sprite they were
    // connected to, even if m_bgTexture is given another size later.
    return m_sizeType == MorviShape::EMPTY ? m_icon : m_bgTexture->_getGraphics();
}

void ButtonMorviIcon::_rollOverHandler(const platform::NodeMouseEvent& event) {
    // Also skips the MouseCursorControl handler. Change the flag while the pointer is off the
    // button: turned off during a hover, it makes _rollOutHandler return before the tint is reset.
    if (!_rollOverEffectEnabled) return;
    gstage::GSpriteElementary* g = o_target();
    const double level = m_sizeType == MorviShape::EMPTY ? ICON_OVER : BACKGROUND_OVER;
    g->red(level);
    g->green(level);
    g->blue(level);
    g->alpha(1);
    MouseCursorControl::_rollOverHandler(event);
}

void ButtonMorviIcon::_rollOutHandler(const platform::NodeMouseEvent& event) {
    if (!_rollOverEffectEnabled) return;
    o_target()->resetColor();
    MouseCursorControl::_rollOutHandler(event);
}

void ButtonMorviIcon::o_click() {
    // A listener may destroy the button: nothing of it is read after the dispatch.
    const bool sound = !_disableDefaultSound;
    const gstage::UserData userData = m_userData;
    SIGNAL_CLICK.dispatch(userData);
    if (sound) soundEngine::SoundModel::_playSoundFromFactoryID(CLICK_SOUND_ID);
}

}  // namespace morvi::gui
