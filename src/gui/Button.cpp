/*
 * Stacks a frame, a label and a transparent hit area under one pooled root. The mouse events come
 * from the hit area alone: a click becomes SIGNAL_CLICK, while over and out change the brightness
 * of the frame behind the label.
 */
#include "gui/Button.h"

#include "fonts/GFont.h"
#include "gui/StaticManager.h"

namespace morvi::gui {

namespace {
constexpr double OVER = 1.3;
constexpr std::uint32_t LABEL_COLOR = 0x3A3A3A;

// Sets the three channels alike, so the frame changes in brightness and not in hue; 1 is the
// resting level.
void tintRgb(gstage::GSpriteElementary& g, double level) {
    g.red(level);
    g.green(level);
    g.blue(level);
}
}  // namespace

Button::Button(gstage::UserData userData, std::int32_t widht, std::int32_t height)
    : _text(fonts::GFont::_getFont("big_noodle_titling", 24, 0xFFFFFF, fonts::FilterList{})),
      m_root(StaticManager::_getSprite()),
      m_background(std::make_unique<BorderClassicSkin>(widht, height)),
      m_buttonArea(std::make_unique<ShapeClassic>(widht, height)),
      m_userData(std::move(userData)) {
    m_root->mouseChildren(true);
    _text->_align("center");
    _text->y(5);
    _text->_colorRedraw(LABEL_COLOR);
    _text->_width(widht);
    gstage::GSpriteElementary* area = m_buttonArea->_getGraphics();
    // Hidden through alpha and not through visibility, since the area still has to receive the
    // mouse.
    area->alpha(0);
    area->mouseEnabled(true);
    m_root->addChild(*m_background->_getGraphics());
    m_root->addChild(*_text);
    // Added last, so that it lies over the frame and the label and covers both.
    m_root->addChild(*area);
    m_clickSlot = area->mouseClick().connect([this](const platform::NodeMouseEvent&) {
        // Listeners get a reference to this local copy, which stays valid and unchanged even if
        // one of them calls _setUserData during the dispatch.
        const gstage::UserData userData = m_userData;
        SIGNAL_CLICK.dispatch(userData);
    });
    m_overSlot = area->mouseOver().connect(
        [this](const platform::NodeMouseEvent&) { tintRgb(*m_background->_getGraphics(), OVER); });
    m_outSlot =
        area->mouseOut().connect([this](const platform::NodeMouseEvent&) { tintRgb(*m_background->_getGraphics(), 1); });
}

Button::~Button() {
    // The frame and the area are members, destroyed only after this body, so they must be off the
    // root before it returns to the pool.
    m_root->removeChildren();
    StaticManager::_setSprite(m_root);
}

void Button::_setUserData(gstage::UserData userData) { m_userData = std::move(userData); }

}  // namespace morvi::gui
