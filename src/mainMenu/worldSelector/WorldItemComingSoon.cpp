/*
 * Sets up a card whose world title is hidden and replaced by a localised text line, with the main
 * icon made smaller and moved to leave room for it.
 */
#include "mainMenu/worldSelector/WorldItemComingSoon.h"

#include "fonts/GFont.h"
#include "localisation/Localization.h"

namespace morvi::mainMenu {

WorldItemComingSoon::WorldItemComingSoon(foundation::IGlobalStage& globalStage, platform::Runtime& runtime,
                                         std::int32_t worldIndex, std::string worldID, std::string screenID,
                                         const std::string& iconID, std::string type)
    : WorldItemAbstract(globalStage, runtime, worldIndex, std::move(worldID), std::move(screenID), iconID,
                        std::move(type)),
      m_comingSoon(fonts::GFont::_getFontMorviSolid(30)) {
    m_worldTitle->visible(false);
    m_comingSoon->_alignC();
    m_comingSoon->_width(270);
    m_comingSoon->_lineHeight(0);
    m_comingSoon->y(250);
    m_comingSoon->mouseEnabled(false);
    localisation::Localization::_mapAndUpdateBasic(m_comingSoon, localisation::Localization::MENU_WORLD_COMING_SOON);
    m_graphics->addChild(*m_comingSoon);
    // The scale is about 0.71. The two shifts below are relative to the place the base constructor
    // gave the icon, so they must run only once.
    m_mainIcon->_setOffsetScale(1 / 1.4);
    m_mainIcon->x(m_mainIcon->x() - 25);
    m_mainIcon->y(m_mainIcon->y() - 50);
}

}  // namespace morvi::mainMenu
