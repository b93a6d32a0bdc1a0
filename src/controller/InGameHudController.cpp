/*
 * Answers the game core's HUD signals with two info boxes and a short coins message. Opening one
 * box closes the other and raises the full-screen catcher; a tap on a box or the core's hide
 * signal leads to o_hideInfoBox, which waits until both boxes allow it. The message is timed by a
 * frame counter that _update runs down.
 */
#include "controller/InGameHudController.h"

#include "fonts/GFont.h"
#include "gui/PositionManager.h"
#include "ingame/InGameGUI.h"
#include "localisation/Localization.h"

namespace morvi::controller {

InGameHudController::InGameHudController(engine::GameCoreMediator& gameCore, gui::GUIManager& guiManager,
                                         foundation::IGlobalStage& globalStage, std::function<std::int64_t()> timer,
                                         popUp::PopUpMessageOnScreen* message)
    : m_gameCore(gameCore),
      m_infoBoxLifes(guiManager, globalStage, timer),
      m_infoBoxGoldFish(guiManager, globalStage, timer),
      m_message(message) {
    // m_message is valid from here on, whether shared or owned, so the other methods use it
    // without a null check.
    if (!m_message) {
        m_ownMessage = std::make_unique<popUp::PopUpMessageOnScreen>(guiManager, globalStage);
        m_message = m_ownMessage.get();
    }
    m_connections +=
        m_gameCore.SIGNAL_SHOW_INFOBOX_LIFES.connect([this](bool firstTime) { o_showInfoBoxLifes(firstTime); });
    m_connections +=
        m_gameCore.SIGNAL_SHOW_INFOBOX_GOLD_FISH.connect([this](bool firstTime) { o_showInfoBoxGoldFish(firstTime); });
    m_connections += m_gameCore.SIGNAL_HIDE_INFOBOX.connect([this] { o_hideInfoBox(); });
    m_connections +=
        m_gameCore.SIGNAL_NO_GOLD_ON_SUPERWEAPON.connect([this](std::int32_t price) { o_noGoldOnSuperWeapon(price); });
    m_connections += m_infoBoxLifes.SIGNAL_CLICK.connect([this] { o_hideInfoBox(); });
    m_connections += m_infoBoxGoldFish.SIGNAL_CLICK.connect([this] { o_hideInfoBox(); });
}

ingame::InGameGUI* InGameHudController::o_hud() const {
    return dynamic_cast<ingame::InGameGUI*>(m_gameCore._getInGameGui());
}

void InGameHudController::o_showInfoBoxLifes(bool firstTime) {
    m_gameCore._showFullScreenButton();
    m_infoBoxGoldFish._activate(false);
    // The timer is set before the box is activated. The highlight needs a HUD as well as the first
    // showing; without a HUD the box still opens.
    m_infoBoxLifes._setTimer(firstTime);
    m_infoBoxLifes._activate(true);
    if (firstTime)
        if (ingame::InGameGUI* hud = o_hud()) hud->_getLifeComponent()._showHighlight(HIGHLIGHT_TIME);
}

void InGameHudController::o_showInfoBoxGoldFish(bool firstTime) {
    m_gameCore._showFullScreenButton();
    // Mirrors o_showInfoBoxLifes with the roles swapped, so at most one of the boxes is left open
    // by either method.
    m_infoBoxLifes._activate(false);
    m_infoBoxGoldFish._setTimer(firstTime);
    m_infoBoxGoldFish._activate(true);
    if (firstTime)
        if (ingame::InGameGUI* hud = o_hud()) hud->_getComberComponent()._showHighlight(HIGHLIGHT_TIME);
}

void InGameHudController::o_hideInfoBox() {
    // One box that may not hide yet stops the whole step, so the catcher stays up together with
    // the box.
    if (!m_infoBoxLifes._canHide() || !m_infoBoxGoldFish._canHide()) return;
    m_gameCore._hideFullScreenButton();
    m_infoBoxLifes._activate(false);
    m_infoBoxGoldFish._activate(false);
}

void InGameHudController::o_noGoldOnSuperWeapon(std::int32_t price) {
    fonts::MTextField* text = m_message->_setText();
    localisation::Localization::_mapAndUpdateAdvancedSubstitue(text, NO_GOLD_TEXT, price);
    const auto centre = gui::PositionManager::_getPosition(20);
    m_message->_setTextOnScreen(centre.x, centre.y - 20,
                                fonts::GFont::COLOR_YELLOW);
    m_message->_activate(true);
    // A further refusal while the message is up sets the new price and starts the full count
    // again.
    m_messageFrames = MESSAGE_FRAMES;
}

void InGameHudController::_closeAll() {
    // Unlike o_hideInfoBox this does not ask _canHide, so a locked box cannot outlast the level.
    m_gameCore._hideFullScreenButton();
    m_infoBoxLifes._activate(false);
    m_infoBoxGoldFish._activate(false);
    m_messageFrames = 0;
    m_message->_activate(false);
}

bool InGameHudController::_backClick() {
    if (m_infoBoxLifes._getActivated() || m_infoBoxGoldFish._getActivated()) {
        o_hideInfoBox();
        return true;
    }
    if (!m_message->_getActivated()) return false;
    // Clearing the counter keeps _update from later closing a message that is already gone.
    m_messageFrames = 0;
    m_message->_activate(false);
    return true;
}

void InGameHudController::_update() {
    // Zero means no countdown. From 120 the message is closed by the 120th call, and the counter
    // never drops below zero.
    if (m_messageFrames <= 0) return;
    if (--m_messageFrames == 0) m_message->_activate(false);
}

}  // namespace morvi::controller
