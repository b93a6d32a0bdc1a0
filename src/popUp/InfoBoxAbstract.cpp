/*
 * Builds a text panel left of a screen point, makes it as tall as its text needs, and keeps its OK
 * button dead until the clock reaches an unlock time. The constructor sets the texts and the point
 * before the first o_layout, which reads both. Opening lays the box out again and then starts the
 * fade. The updates ask the clock again through o_refreshButton, so the button comes free without
 * any event of its own.
 */
#include "popUp/InfoBoxAbstract.h"

#include <numbers>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::popUp {

namespace {

// A missing picture leaves the part empty rather than stopping the game.
std::shared_ptr<platform::Texture> texture(std::int32_t id) {
    try {
        // A negative id gives no texture without asking the database.
        return id >= 0 ? config::GraphicsDatabase::_getTexture(id) : nullptr;
    } catch (const platform::IllegalOperationError&) {
        return nullptr;
    }
}

// Space between the panel area and the point. The arrow stands in its middle, at 380 + 9 = 389,
// while the point itself is at 398, both counted from the container's left edge.
constexpr double kArrowGap = 18;

}  // namespace

InfoBoxAbstract::InfoBoxAbstract(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                 std::function<std::int64_t()> timer, const std::string& titleKey,
                                 const std::string& textKey, std::int32_t positionId, double pointX, double pointY)
    : PopUpAbstract(guiManager, globalStage),
      m_timer(std::move(timer)),
      m_title(fonts::GFont::_getFontMorviYellow(28)),
      m_text(fonts::GFont::_getFontMorviSolid(22)),
      m_button(std::make_unique<gui::ButtonMorvi>(nullptr, gui::MorviShape::SIZE_RECT_1, 24)),
      m_arrow(gui::StaticManager::_getSprite(texture(config::BitmapkontextNames::arrowSelector))) {
    // Above the level-completed dialog, which opens the same boxes.
    m_container->_setLayerId(gui::LayerConfig::VERSION_POPUP);
    m_container->mouseChildren(true);
    m_title->_width(WIDTH - 20);
    m_title->_alignC();
    m_title->x(10);
    m_title->y(12);
    m_text->_width(WIDTH - 40);
    m_text->_alignC();
    m_text->x(20);
    m_text->y(TEXT_Y);
    m_button->_getGraphics()->x((WIDTH - 112) / 2);
    // The lock is tested here too, since the button's look is only as fresh as the last refresh.
    // The click is just passed on; closing the box is left to the listener.
    m_button->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        if (_canHide()) SIGNAL_CLICK.dispatch();
    });
    localisation::Localization::_mapAndUpdateBasic(m_title, titleKey);
    localisation::Localization::_mapAndUpdateBasic(m_text, textKey);
    localisation::Localization::_mapAndUpdateBasic(m_button->_text, localisation::Localization::BUTTON_OK);
    // The arrow points right, at the widget, from the panel's right edge.
    m_arrow->rotation(std::numbers::pi / 2);
    m_arrow->x(WIDTH + kArrowGap / 2);
    m_container->addChild(*m_arrow);
    m_container->addChild(*m_title);
    m_container->addChild(*m_text);
    m_container->addChild(*m_button->_getGraphics());

    // The point must be known before o_layout, as m_pointX and m_pointY have no starting value.
    const auto point = gui::PositionManager::_getPosition(positionId);
    m_pointX = point.x + pointX;
    m_pointY = point.y + pointY;
    o_layout();
}

// Stacks text, button and panel downwards. A text 60 high puts the button at 58 + 60 + 12 = 130
// and makes the box 214 high.
void InfoBoxAbstract::o_layout() {
    const double arrowY = 44;
    const double buttonY = TEXT_Y + m_text->_height() + 12;
    const double height = buttonY + 84;
    // The old panel leaves the container before the assignment below destroys it.
    if (m_panel) m_container->removeChild(*m_panel);
    m_panel = std::make_unique<gui::Scale9Sprite>(WIDTH - 20, height - 20, 10, 10, 10, 10);
    m_panel->_setTexture(texture(config::BitmapkontextNames::blackBg));
    // Index 0 keeps a renewed panel beneath the arrow, texts and button, which are already
    // children.
    m_container->addChildAt(*m_panel, 0);
    m_button->_getGraphics()->y(buttonY);
    m_arrow->y(arrowY);
    // Moves the box so that the arrow's height, 44, falls on the point's y.
    m_container->x(m_pointX - WIDTH - kArrowGap);
    m_container->y(m_pointY - arrowY);
    _initFadeIn(m_container, m_container->x(), m_container->y(), WIDTH, height, 1, 0);
}

InfoBoxAbstract::~InfoBoxAbstract() {
    // The children are detached first, because the panel and the button are owned here and are
    // destroyed after this.
    m_container->removeChildren();
    m_panel.reset();
    gui::StaticManager::_setSprite(m_arrow);
}

void InfoBoxAbstract::_setTimer(bool firstTime) {
    // At a clock of 10000 the lock ends at 13000, that moment included. An unlock time of 0 is
    // already past for a clock that starts at 0 or later.
    m_unlockTime = firstTime ? m_timer() + LOCK_TIME : 0;
    o_refreshButton();
}

bool InfoBoxAbstract::_canHide() const { return m_timer() >= m_unlockTime; }

void InfoBoxAbstract::o_refreshButton() {
    const bool free = _canHide();
    gstage::GSpriteElementary* button = m_button->_getGraphics();
    button->alpha(free ? 1 : 0.4);
    button->mouseChildren(free);
}

void InfoBoxAbstract::o_activated() {
    // The text may have another height since the last opening, so the layout comes before the fade
    // that uses it.
    o_layout();
    _fadeIn();
    m_guiManager._getLayer()._addChild(m_container);
}

void InfoBoxAbstract::o_deactivated() { m_guiManager._getLayer()._removeChild(m_container); }

void InfoBoxAbstract::o_update() {
    PopUpAbstract::o_update();
    o_refreshButton();
}

}  // namespace morvi::popUp
