/*
 * Builds a world card from pooled sprites and a title, and changes its look with the world's
 * status. A press and release on the frame go to m_clickOnSamePlace, and its click is sent on with
 * the card itself as the argument, which is how a slider learns which card was tapped. _setStatus
 * picks one of the virtual look methods, so a subclass can change the look of one status and keep
 * the rest. The destructor gives the sprites back to the pool.
 */
#include "mainMenu/worldSelector/WorldItemAbstract.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "platform/debug/debugLog.h"

namespace morvi::mainMenu {

using config::BitmapkontextNames;
using gui::StaticManager;
using localisation::Localization;

WorldItemAbstract::WorldItemAbstract(foundation::IGlobalStage& globalStage, platform::Runtime& runtime,
                                     std::int32_t worldIndex, std::string worldID, std::string screenID,
                                     const std::string& iconID, std::string type)
    : _screenID(std::move(screenID)),
      _worldID(std::move(worldID)),
      m_globalStage(globalStage),
      m_runtime(runtime),
      m_clickOnSamePlace(std::make_unique<gui::ClickOnSamePlace>(globalStage, runtime)),
      m_border(StaticManager::_getSprite()),
      m_mainIcon(StaticManager::_getSprite()),
      m_doneOrLock(StaticManager::_getSprite()),
      m_worldTitle(fonts::GFont::_getFontMorviSolid(32)),
      m_type(std::move(type)),
      m_worldIndex(worldIndex) {
    // The frame is a child of m_graphics and takes the press, so children have to receive the
    // mouse.
    m_graphics->mouseChildren(true);

    m_border->_setPivotOnTextureByPercent(0, 0);
    m_border->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::worldBg));
    m_border->mouseEnabled(true);
    // The connection is stored, so that it ends with the card and not with the pooled sprite.
    m_downSlot =
        m_border->mouseDown().connect([this](const platform::NodeMouseEvent&) { m_clickOnSamePlace->_mouseDown(); });
    m_upSlot = m_border->mouseUp().connect([this](const platform::NodeMouseEvent&) { m_clickOnSamePlace->_mouseUp(); });
    m_clickOnSamePlace->SIGNAL_CLICK.add([this] { SIGNAL_CLICK_CALLBACK.dispatch(this); });

    m_mainIcon->_setPivotOnTextureByPercent(0, 0);
    // An unknown picture name is only logged; the card is still built and can be tapped, with no
    // texture on its icon.
    auto icon = config::GraphicsDatabase::_getTextureByString(iconID);
    if (!icon) platform::debugLog("menus", "world card %s: no picture named %s", _worldID.c_str(), iconID.c_str());
    m_mainIcon->_setTexture(icon);
    m_mainIcon->_setOffsetScale(1 / 1.66);
    m_mainIcon->x(24);
    m_mainIcon->y(80);

    m_doneOrLock->_setPivotOnTextureByPercent(0, 0);
    m_doneOrLock->x(106);
    m_doneOrLock->y(260);

    m_worldTitle->_alignC();
    m_worldTitle->_width(270);
    m_worldTitle->x(0);
    m_worldTitle->y(26);
    m_worldTitle->mouseEnabled(false);

    m_graphics->addChild(*m_border);
    m_graphics->addChild(*m_worldTitle);
    m_graphics->addChild(*m_mainIcon);
    m_graphics->addChild(*m_doneOrLock);
    _setTittle(false);
}

WorldItemAbstract::~WorldItemAbstract() {
    // The sprites leave this card before they go back to the pool, so that their next user does
    // not get them still attached here.
    if (m_graphics) m_graphics->removeChildren();
    StaticManager::_setSprite(m_border);
    StaticManager::_setSprite(m_mainIcon);
    StaticManager::_setSprite(m_doneOrLock);
}

// A locked card hides its number. Otherwise index 0 shows the tutorial title, and index 3 passes
// "3" to the world title.
void WorldItemAbstract::_setTittle(bool isLocked) {
    if (isLocked)
        Localization::_mapAndUpdateAdvanced(m_worldTitle, Localization::MENU_WORLD_LOCKED, "");
    else if (m_worldIndex == 0)
        Localization::_mapAndUpdateBasic(m_worldTitle, Localization::MENU_WORLD_TUTORIAL);
    else
        Localization::_mapAndUpdateAdvanced(m_worldTitle, Localization::MENU_WORLD, std::to_string(m_worldIndex));
}

// Shared by the completed, ready and buy looks: it takes off the lock picture and sets the colours
// back to full, so nothing stays from an earlier locked state.
void WorldItemAbstract::o_clearLock() {
    m_doneOrLock->_setTexture(nullptr);
    m_graphics->red(1);
    m_graphics->green(1);
    m_graphics->blue(1);
}

void WorldItemAbstract::o_completed() { o_clearLock(); }

void WorldItemAbstract::o_ready() { o_clearLock(); }

void WorldItemAbstract::o_setBuy() { o_clearLock(); }

void WorldItemAbstract::o_setLocked() {
    m_doneOrLock->_setPivotOnTextureByPercent(0, 0);
    m_doneOrLock->_setTexture(config::GraphicsDatabase::_getTexture(BitmapkontextNames::locked2));
    m_doneOrLock->_setOffsetScale(1 / 2.4);
}

// The look method runs before m_status changes, so an override that calls _getStatus there still
// sees the old status. A status without a branch, such as COMING_SOON, is stored but leaves the
// look as it was.
void WorldItemAbstract::_setStatus(const std::string& status) {
    if (status == COMPLETED)
        o_completed();
    else if (status == READY_TO_PLAY)
        o_ready();
    else if (status == LOCKED)
        o_setLocked();
    else if (status == READY_TO_BUY)
        o_setBuy();
    m_status = status;
}

}  // namespace morvi::mainMenu
