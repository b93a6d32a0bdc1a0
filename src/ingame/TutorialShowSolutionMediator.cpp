/*
 * Runs a short guided sequence on a state: starting it blocks the engine's mouse events and shows
 * the hand, a timeout brings in the spotlight, and cancelling restores input. The button position
 * must be set by _init before the start, and _update must be called regularly, since the delay
 * advances through it. The hand, HUD and spotlight are borrowed by reference and must outlive this
 * object.
 */
#include "ingame/TutorialShowSolutionMediator.h"

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "ingame/InGameGUI.h"
#include "ingame/MediatorShowSolution.h"
#include "localisation/Localization.h"

namespace morvi::ingame {

using foundation::Constants;

TutorialShowSolutionMediator::TutorialShowSolutionMediator(MediatorShowSolution* hints, engine::GameEngine& engine,
                                                           InGameGUI& hud, TutorialHandOnPlace& hand,
                                                           gui::TutorialViewPortManager& spotlight)
    : m_hints(hints), m_engine(engine), m_hud(hud), m_hand(hand), m_spotlight(spotlight) {}

void TutorialShowSolutionMediator::_init(std::int32_t x, std::int32_t y) {
    m_x = x;
    m_y = y;
}

void TutorialShowSolutionMediator::_start() {
    m_engine._activateMouseEvents(false);
    if (!m_hud._isSolutionProgressCompleted()) m_hud._solutionButtonState(SuperWeaponItem::_FIRST_RUN);
    m_hand._activate(true);
    m_hand._setPosition(m_x + 26, m_y + 10, -2.25);
    // Follows _setPosition, which would otherwise overwrite this text and its coordinates with the
    // hand's defaults.
    localisation::Localization::_mapAndUpdateBasic(m_hand._getTextInfo(), "#TUTORIAL_TAP_ON_SOLUTION");
    m_hand._getTextInfo()->x(m_x + 115);
    m_hand._getTextInfo()->y(50);
    // Clearing first keeps a second start from leaving two spotlight timeouts pending.
    m_timeOut._clear();
    m_timeOut._addTimeOut(SPOTLIGHT_DELAY, [this] { o_spotlight(); });
    m_state = State::Pointing;
}

void TutorialShowSolutionMediator::o_spotlight() {
    m_completedSlot.disconnect();
    if (m_hints) m_completedSlot = m_hints->SIGNAL_SOLUTION_COMPLETED.connectOnce([this](bool) { _cancel(false); });
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    m_spotlight._activate(true);
    m_spotlight._setStartAlpha(0);
    m_spotlight._setEndAlpha(0.6);
    m_spotlight._setViewPort(400 * zoom, 400 * zoom);
    // The wide, centred view goes in before the small one on the button, and this order makes the
    // spotlight close in.
    m_spotlight._setViewPort(107, 107, 30);
    m_spotlight._setPosition(Constants::_STAGE_WIDTH * zoom / 2, Constants::_STAGE_HEIGHT * zoom / 2);
    m_spotlight._setPosition(m_x, m_y, 6);
    m_state = State::Spotlight;
}

void TutorialShowSolutionMediator::_cancel(bool absolute) {
    // Without this, a cancel during the delay would still let the spotlight appear afterwards.
    m_timeOut._clear();
    m_completedSlot.disconnect();
    m_engine._activateMouseEvents(true);
    m_hand._activate(false);
    m_hud._getInGameSuperWeapontMediator()._setClickAblePlace();
    // The ending by a revealed step passes false, so the spotlight is left on for others to switch
    // off.
    if (absolute) m_spotlight._activate(false);
    m_state = State::Idle;
}

void TutorialShowSolutionMediator::_update() { m_timeOut._update(); }

}  // namespace morvi::ingame
