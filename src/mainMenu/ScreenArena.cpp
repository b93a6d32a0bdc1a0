/*
 * Fills a menu screen with one line of green text and a backing panel, and keeps the text in step
 * with the player's nickname. The text is set in the constructor and again on each nickname
 * signal, both times through o_setNickName. The panel sits on the GUI layer beside the screen's
 * own node, so activation, deactivation and destruction handle it separately from the base class.
 */
#include "mainMenu/ScreenArena.h"

#include "fonts/GFont.h"
#include "foundation/ScreenMetrics.h"
#include "localisation/Localization.h"
#include "mainMenu/ScreenExtra.h"

namespace morvi::mainMenu {

namespace {
using L = localisation::Localization;
}  // namespace

ScreenArena::ScreenArena(gui::GUIManager& guiManager, playerProfile::PlayerProfile& playerProfile)
    : ScreenDefault(guiManager, SCREEN_ARENA),
      m_thanks(fonts::GFont::_getFontMorviSolid(30, fonts::GFont::COLOR_GREEN)),
      m_bgPopUp(std::make_unique<gui::BgPopUp>(0)),
      m_playerProfile(playerProfile) {
    m_bgPopUp->_ligthEnabled(false);
    // The field spans the full design width from x 0, so centring the text inside it centres it on
    // the stage.
    m_thanks->_width(static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignWidth()));
    m_thanks->_alignC();
    m_thanks->x(0);
    m_thanks->y(80);
    m_graphics->addChild(*m_thanks);
    // A player without a name gets the text built with an empty nickname.
    o_setNickName(m_playerProfile._getPlayerName().value_or(std::string()));
    m_nickSlot = m_playerProfile.SIGNAL_PLAYER_NICK_NAME_CHANGED.connect([this](const std::string& nick) { o_setNickName(nick); });
    _setBackButton(SCREEN_MAIN_MENU);
}

ScreenArena::~ScreenArena() {
    // The screen may be destroyed while still shown, and the base destructor removes only its own
    // nodes.
    m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
}

void ScreenArena::o_setNickName(const std::string& title) {
    L::_mapAndUpdateAdvanced(m_thanks, ScreenExtra::_literalNick(title), " ", L::MENU_ABOUT_ARENA);
}

void ScreenArena::_activate() {
    m_guiManager._getLayer()._addChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_activate();
}

void ScreenArena::_deactivate() {
    m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_deactivate();
}

}  // namespace morvi::mainMenu
