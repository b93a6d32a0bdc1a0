/*
 * Stacks a background, a label and a transparent area, and takes its mouse input through that
 * area. Clicks go through o_click to SIGNAL_CLICK; press and release get their own signals only
 * once a caller asks for them. Roll-over tints the background alone, then goes on to
 * MouseCursorControl. The root sprite is borrowed from StaticManager and handed back in the
 * destructor, while the background and the area belong to the button.
 */
#include "gui/ButtonMorvi.h"

#include "fonts/GFont.h"
#include "gui/StaticManager.h"
#include "soundEngine/SoundModel.h"

namespace morvi::gui {

namespace {
// Not seen, as the area's alpha is set to 0.
constexpr std::uint32_t AREA_COLOR = 0x00FFFF;
// Label-only buttons have no picture to size the tap area by.
constexpr std::int32_t FALLBACK_WIDTH = 150;
constexpr std::int32_t FALLBACK_HEIGHT = 70;
constexpr std::int32_t LABEL_Y = 25;
}  // namespace

ButtonMorvi::ButtonMorvi(gstage::UserData userData, std::int32_t shapeSize, std::int32_t fontSize,
                         std::int32_t textShiftX, std::int32_t textShiftY)
    : m_bgTexture(std::make_unique<MorviShape>()),
      _text(fonts::GFont::_getFontMorviSolid(fontSize)),
      m_root(StaticManager::_getSprite()),
      m_userData(std::move(userData)) {
    m_root->mouseChildren(true);
    _text->_alignC();
    _text->y(LABEL_Y + textShiftY);
    _text->x(textShiftX);
    m_bgTexture->_setSize(shapeSize);
    if (m_bgTexture->_width() == 0 || m_bgTexture->_height == 0) {
        m_buttonArea = std::make_unique<ShapeClassic>(FALLBACK_WIDTH, FALLBACK_HEIGHT, AREA_COLOR);
        _text->_width(FALLBACK_WIDTH);
    } else {
        // The area is sized once, here, so a later change of the background does not reach it.
        // Fractions are cut off: a width of 101 at an offset scale of 1.5 gives 151.
        const double offsetScale = m_bgTexture->_getGraphics()->_getOffsetScale();
        m_buttonArea = std::make_unique<ShapeClassic>(static_cast<std::int32_t>(m_bgTexture->_width() * offsetScale),
                                                      static_cast<std::int32_t>(m_bgTexture->_height * offsetScale),
                                                      AREA_COLOR);
        // The texture's width: callers of the scaled-down backgrounds shift the label themselves.
        _text->_width(m_bgTexture->_width());
    }
    gstage::GSpriteElementary* area = m_buttonArea->_getGraphics();
    area->alpha(0);
    area->mouseEnabled(true);
    m_root->addChild(*m_bgTexture->_getGraphics());
    m_root->addChild(*_text);
    m_root->addChild(*area);
    m_clickSlot = area->mouseClick().connect([this](const platform::NodeMouseEvent&) { o_click(); });
    m_overSlot = area->mouseOver().connect([this](const platform::NodeMouseEvent& e) { _rollOverHandler(e); });
    m_outSlot = area->mouseOut().connect([this](const platform::NodeMouseEvent& e) { _rollOutHandler(e); });
}

ButtonMorvi::~ButtonMorvi() {
    // m_bgTexture and m_buttonArea are destroyed after this body, so their sprites must leave the
    // root before it goes back.
    m_root->removeChildren();
    StaticManager::_setSprite(m_root);
}

ButtonMorvi::ClickSignal& ButtonMorvi::_getMouseDown() {
    // Connects on the first call only; later calls return the same signal, so asking again does
    // not make a press dispatch twice. The data sent is whatever m_userData holds at the press.
    if (!m_mouseDown) {
        m_mouseDown = std::make_unique<ClickSignal>();
        m_downSlot = m_buttonArea->_getGraphics()->mouseDown().connect(
            [this](const platform::NodeMouseEvent&) { m_mouseDown->dispatch(m_userData); });
    }
    return *m_mouseDown;
}

ButtonMorvi::ClickSignal& ButtonMorvi::_getMouseUp() {
    if (!m_mouseUp) {
        m_mouseUp = std::make_unique<ClickSignal>();
        m_upSlot = m_buttonArea->_getGraphics()->mouseUp().connect(
            [this](const platform::NodeMouseEvent&) { m_mouseUp->dispatch(m_userData); });
    }
    return *m_mouseUp;
}

void ButtonMorvi::_setUserData(gstage::UserData userData) { m_userData = std::move(userData); }

void ButtonMorvi::_stateSelected() { _text->_colorRedraw(fonts::GFont::COLOR_GREEN); }

void ButtonMorvi::_stateUnselect() { _text->_colorRedraw(fonts::GFont::COLOR_WHITE); }

void ButtonMorvi::_rollOverHandler(const platform::NodeMouseEvent& event) {
    gstage::GSpriteElementary* g = m_bgTexture->_getGraphics();
    g->red(2);
    g->green(2);
    g->blue(2);
    g->alpha(1);
    MouseCursorControl::_rollOverHandler(event);
}

void ButtonMorvi::_rollOutHandler(const platform::NodeMouseEvent& event) {
    gstage::GSpriteElementary* g = m_bgTexture->_getGraphics();
    g->resetColor();
    g->alpha(1);
    MouseCursorControl::_rollOutHandler(event);
}

void ButtonMorvi::o_click() {
    // A listener may destroy the button: nothing of it is read after the dispatch.
    const bool sound = !_disableDefaultSound;
    // SIGNAL_CLICK passes a reference, so the copy keeps the data valid for listeners even if the
    // button goes or _setUserData is called meanwhile.
    const gstage::UserData userData = m_userData;
    SIGNAL_CLICK.dispatch(userData);
    if (sound) soundEngine::SoundModel::_playSoundFromFactoryID(CLICK_SOUND_ID);
}

}  // namespace morvi::gui
