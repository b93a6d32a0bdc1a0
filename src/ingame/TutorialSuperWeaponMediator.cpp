/*
 * Drives a tutorial as a chain of one-shot signals, where each step connects the handler for the
 * next: start, drag begun, weapon on the grid, spotlight faded. Engine mouse events stay off from
 * the start until the cancel, which also serves as the normal ending. The coordinates from _init
 * are read at each step, so they must be set before the start and left alone while it runs.
 */
#include "ingame/TutorialSuperWeaponMediator.h"

#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "localisation/Localization.h"

namespace morvi::ingame {

using foundation::Constants;

TutorialSuperWeaponMediator::TutorialSuperWeaponMediator(engine::GameEngine& engine,
                                                         InGameSuperWeaponMediator& weapons, TutorialHandOnPlace& hand,
                                                         gui::TutorialViewPortManager& spotlight,
                                                         IMessageOnScreen* message,
                                                         foundation::IGlobalStage& globalStage,
                                                         std::function<std::int64_t()> timer)
    : m_engine(engine),
      m_weapons(weapons),
      m_hand(hand),
      m_spotlight(spotlight),
      m_message(message),
      m_globalStage(globalStage),
      m_timer(std::move(timer)) {}

void TutorialSuperWeaponMediator::_init(std::int32_t startX, std::int32_t startY, std::int32_t endX,
                                        std::int32_t endY) {
    m_startX = startX;
    m_startY = startY;
    m_endX = endX;
    m_endY = endY;
}

void TutorialSuperWeaponMediator::_start() {
    // A restart drops what an earlier run left connected, so no old handler fires into the new
    // one.
    o_dropSlots();
    m_engine._activateMouseEvents(false);
    if (m_message) {
        m_message->_activate(true);
        localisation::Localization::_mapAndUpdateBasic(m_message->_setText(), "#TUTORIAL_NEW_SUPERWEAPON_UNLOCKED");
        // The message's x is its centre line: the line starts at the grid's left edge.
        const double left = Constants::_getPixelX(0) - Constants::_TILE_SIZE / 2.0;
        m_message->_setTextOnScreen(left + 240, Constants::_getPixelY(0) - 20, 0xFFFFFF);
    }
    m_weapons._showPanel(true);
    m_hand._activate(true);
    m_hand._setPosition(m_startX, m_startY, -2.25);
    // A due time on the injected clock: started at 5000, the spotlight comes on the first frame at
    // 5200 or later.
    m_spotlightAt = m_timer() + SPOTLIGHT_DELAY_MS;
    m_frameSlot = m_globalStage._onEnterFrame().connect([this] {
        if (m_spotlightAt >= 0 && m_timer() >= m_spotlightAt) o_startSpotlight();
    });
    m_dragSlot = m_weapons.SIGNAL_START_DRAG_SUPERWEAPON.connectOnce([this] { o_dragStarted(); });
    m_state = State::ShowItem;
}

void TutorialSuperWeaponMediator::o_startSpotlight() {
    // -1 means nothing is pending; with the disconnect it makes the spotlight start once per run.
    m_spotlightAt = -1;
    m_frameSlot.disconnect();
    const double zoom = foundation::ScreenMetrics::_cameraZoom();
    m_spotlight._activate(true);
    m_spotlight._setStartAlpha(0);
    m_spotlight._setEndAlpha(0.5);
    m_spotlight._setViewPort(400 * zoom, 400 * zoom);
    m_spotlight._setViewPort(107, 107, 50);
    m_spotlight._setPosition(Constants::_STAGE_WIDTH * zoom / 2, Constants::_STAGE_HEIGHT * zoom / 2);
    m_spotlight._setPosition(m_startX, m_startY, 6);
}

void TutorialSuperWeaponMediator::o_dragStarted() {
    m_hand._setPosition(m_endX, m_endY, -2.25);
    m_spotlight._setPosition(m_endX, m_endY, 7);
    const double side = Constants::_TILE_SIZE;
    // A square of one tile centred on the target: with a side of 60 and a target of (300, 200),
    // its corner is at (270, 170).
    m_weapons._setClickAblePlace(platform::Rect{m_endX - side / 2, m_endY - side / 2, side, side});
    // Connected only once a drag has begun, so a landing before that does not advance the
    // tutorial.
    m_gridSlot = m_weapons.SIGNAL_SUPERWEAPON_ON_GRID.connectOnce([this](std::int32_t, std::int32_t, std::int32_t) {
        o_onGrid();
    });
    m_state = State::ShowCell;
}

void TutorialSuperWeaponMediator::o_onGrid() {
    m_hand._activate(false);
    if (m_message) m_message->_activate(false);
    // Connected before the fade is requested, so its completion cannot be missed.
    m_alphaSlot = m_spotlight.SIGNAL_ALPHA_COMPLETED.connectOnce([this] {
        // The cleanup comes before the dispatch, so listeners find the state Idle and mouse events
        // on again, and may start the tutorial anew.
        _cancel();
        SIGNAL_TUTORIAL_COMPLETED.dispatch();
    });
    m_spotlight._setEndAlpha(0);
    m_spotlight._setViewPort(800, 800, 20);
    m_state = State::Closing;
}

void TutorialSuperWeaponMediator::o_dropSlots() {
    m_frameSlot.disconnect();
    m_dragSlot.disconnect();
    m_gridSlot.disconnect();
    m_alphaSlot.disconnect();
    m_spotlightAt = -1;
}

void TutorialSuperWeaponMediator::_cancel() {
    // Read before the state is reset below, since it decides whether there is anything to undo.
    const bool running = m_state != State::Idle;
    o_dropSlots();
    m_state = State::Idle;
    // When idle, the shared hand, spotlight and engine input are left alone, as another user may
    // have set them.
    if (!running) return;
    m_engine._activateMouseEvents(true);
    if (m_message) m_message->_activate(false);
    m_spotlight._activate(false);
    m_hand._activate(false);
    // Called without a rectangle, this lifts the one-cell limit set when the drag began.
    m_weapons._setClickAblePlace();
}

}  // namespace morvi::ingame
