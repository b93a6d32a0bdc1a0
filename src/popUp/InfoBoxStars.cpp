/*
 * Shows a title and a text on a doubled panel of fixed size, placed around one layout point. All
 * placing is done once in the constructor, so the length of the text moves nothing. Opening starts
 * the fade and then hands over to the base class.
 */
#include "popUp/InfoBoxStars.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "localisation/Localization.h"

namespace morvi::popUp {

namespace {
constexpr std::int32_t CENTER = 20;
// Over the result dialog's stars.
constexpr std::int32_t RAISE = 40;
}  // namespace

InfoBoxStars::InfoBoxStars(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                           const std::string& titleKey, const std::string& textKey)
    : PopUpAbstract(guiManager, globalStage),
      m_panel(std::make_unique<gui::Scale9Sprite>(WIDTH - 20, HEIGHT - 20, 10, 10, 10, 10)),
      m_panelOver(std::make_unique<gui::Scale9Sprite>(WIDTH - 20, HEIGHT - 20, 10, 10, 10, 10)),
      m_title(fonts::GFont::_getFontMorviYellow(30)),
      m_text(fonts::GFont::_getFontMorviSolid(22)) {
    m_container->_setLayerId(gui::LayerConfig::POP_UP_SHOP);
    // The offsets are -240 and -95 - 40 = -135, so the middle of the 480 by 190 area lies 40 above
    // the layout point.
    gui::PositionManager::_setPosition(CENTER, *m_container, -WIDTH / 2, -HEIGHT / 2 - RAISE);
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::blackBg));
    m_panelOver->_setTexture(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::blackBg));
    m_title->_width(WIDTH);
    m_title->_alignC();
    m_title->y(12);
    m_text->_width(WIDTH - 40);
    m_text->_alignC();
    m_text->x(20);
    m_text->y(64);
    localisation::Localization::_mapAndUpdateBasic(m_title, titleKey);
    localisation::Localization::_mapAndUpdateBasic(m_text, textKey);
    m_container->addChild(*m_panel);
    m_container->addChild(*m_panelOver);
    m_container->addChild(*m_title);
    m_container->addChild(*m_text);
    // Reads the container's position, so it has to follow _setPosition.
    _initFadeIn(m_container, m_container->x(), m_container->y(), WIDTH - 20, HEIGHT - 20, 0.5, 0.5);
}

InfoBoxStars::~InfoBoxStars() {
    // Closes the box while its children are still in place, then detaches them before the two
    // owned panels are destroyed.
    _activate(false);
    m_container->removeChildren();
}

void InfoBoxStars::o_activated() {
    _fadeIn();
    PopUpAbstract::o_activated();
}

}  // namespace morvi::popUp
