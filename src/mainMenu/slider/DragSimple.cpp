/*
 * Compares the pointer's zoomed position with the last one seen and dispatches the difference,
 * once per update and once more on release.
 */
#include "mainMenu/slider/DragSimple.h"

#include "foundation/ScreenMetrics.h"

namespace morvi::mainMenu {

DragSimple::DragSimple(foundation::IGlobalStage& globalStage) : m_globalStage(&globalStage) {}

// Gives 0 after _dispose, which clears the stage pointer.
double DragSimple::o_zoomedX() const {
    return m_globalStage ? m_globalStage->_mouseX() * foundation::ScreenMetrics::_cameraZoom() : 0;
}

double DragSimple::o_zoomedY() const {
    return m_globalStage ? m_globalStage->_mouseY() * foundation::ScreenMetrics::_cameraZoom() : 0;
}

void DragSimple::_mouseDown() {
    m_pressed = true;
    m_lastX = o_zoomedX();
    m_lastY = o_zoomedY();
}

void DragSimple::o_follow() {
    if (!m_pressed) return;
    const double x = o_zoomedX();
    const double y = o_zoomedY();
    // A pointer at rest dispatches nothing, so listeners never get a zero move.
    if (x == m_lastX && y == m_lastY) return;
    m_lastDeltaX = x - m_lastX;
    m_lastDeltaY = y - m_lastY;
    m_lastX = x;
    m_lastY = y;
    _onMove.dispatch(m_lastDeltaX, m_lastDeltaY);
}

void DragSimple::_update() { o_follow(); }

void DragSimple::_mouseUp() {
    // Picks up movement since the last update while m_pressed is still true; cleared first, it
    // would be lost.
    o_follow();
    m_pressed = false;
}

void DragSimple::_abortMouseDown() {
    m_pressed = false;
    // Drops the movement not yet reported.
    m_lastX = m_lastDeltaX = o_zoomedX();
    m_lastY = m_lastDeltaY = o_zoomedY();
}

void DragSimple::_dispose() {
    m_pressed = false;
    m_globalStage = nullptr;
    _onMove.removeAll();
}

}  // namespace morvi::mainMenu
