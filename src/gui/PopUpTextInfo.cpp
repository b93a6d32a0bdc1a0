/*
 * Builds the whole dialog in the constructor, hidden, and leaves showing it to _activate in the
 * base. The container carries the panel, texts and button, while the dim background is a separate
 * sprite, so both hooks handle two sprites. Clicks on the button are passed on through the
 * dialog's own signal; nothing here closes it.
 */
#include "gui/PopUpTextInfo.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "localisation/Localization.h"

namespace morvi::gui {

namespace {
constexpr std::int32_t CENTER = 20;
}  // namespace

PopUpTextInfo::PopUpTextInfo(GUIManager& guiManager, foundation::IGlobalStage& globalStage, std::int32_t width,
                             std::int32_t height)
    : PopUpAbstract(guiManager, globalStage),
      m_width(width),
      m_height(height),
      m_apply(std::make_unique<ButtonMorvi>(nullptr, MorviShape::SIZE_RECT_1, 24)) {
    m_relays += relay(m_apply->SIGNAL_CLICK, SIGNAL_CLICK);
    // Centres a button taken as 112 wide: at the default 660 × 360 it lands at x 274, y 260.
    m_apply->_getGraphics()->x((width - 112) / 2);
    m_apply->_getGraphics()->y(height - 100);
    localisation::Localization::_mapAndUpdateBasic(m_apply->_text, localisation::Localization::BUTTON_OK);

    // The pool gave the container layer 0; this has to change before the first activation, which
    // places it by this id.
    m_container->_setLayerId(LayerConfig::VERSION_POPUP);
    m_container->mouseChildren(true);
    // Shifts by half the size, -330 and -180 by default, so that the middle of the panel rather
    // than its corner meets the chosen point.
    PositionManager::_setPosition(CENTER, *m_container, -width / 2, -height / 2);

    m_bg = std::make_unique<BgPopUp>(LayerConfig::VERSION_POPUP);
    m_bg->_getGraphics()->mouseChildren(true);
    m_bg->_ligthSize(1.3);
    m_scale9Black = std::make_unique<Scale9Sprite>(width - 20, height - 20, 10, 10, 10, 10);
    m_scale9Black->_setTexture(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::blackBg));
    m_titleText = fonts::GFont::_getFontMorviYellow(30);
    m_titleText->_width(m_width);
    m_titleText->_alignC();
    m_titleText->x(0);
    m_titleText->y(10);
    m_mainText = fonts::GFont::_getFontMorviSolid(24);
    m_mainText->_width(m_width - 20);
    m_mainText->_alignC();
    m_mainText->x(10);
    m_mainText->y(80);
    // Added first to lie beneath the texts and the button.
    m_container->addChild(*m_scale9Black);
    m_container->addChild(*m_mainText);
    m_container->addChild(*m_titleText);
    m_container->addChild(*m_apply->_getGraphics());

    // Reads the container's position, so it must come after _setPosition. The box is the panel's,
    // 640 × 340 by default, and both pivots are at its middle.
    _initFadeIn(m_container, m_container->x(), m_container->y(), width - 20, height - 20, 0.5, 0.5);
}

// The members are destroyed before the base destructor returns the container to the pool, so it is
// emptied here while they still exist.
PopUpTextInfo::~PopUpTextInfo() { m_container->removeChildren(); }

// Replaces the base hook without calling it, so the container has to be added here too.
void PopUpTextInfo::o_activated() {
    _fadeIn();
    m_guiManager._getLayer()._addChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._addChild(m_container);
}

// Both sprites must come off, since the base version would leave the dim background on screen.
void PopUpTextInfo::o_deactivated() {
    m_guiManager._getLayer()._removeChild(m_bg->_getGraphics());
    m_guiManager._getLayer()._removeChild(m_container);
}

}  // namespace morvi::gui
