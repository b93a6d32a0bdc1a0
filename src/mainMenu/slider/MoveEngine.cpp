/*
 * Passes presses, releases and frames to the drag, the swipe detector and the calculator in that
 * order, so the calculator acts on fresh input.
 */
#include "mainMenu/slider/MoveEngine.h"

namespace morvi::mainMenu {

MoveEngine::MoveEngine(foundation::IGlobalStage& globalStage, ISwipeCalculator& calculator)
    : m_dragSimple(globalStage), m_swipeDetector(globalStage), m_globalStage(globalStage), m_calculator(calculator) {
    // The lambdas capture this, so the engine must stay at its address.
    m_dragSimple._onMove.add([this](double dx, double dy) { m_calculator._moveByDrag(dx, dy); });
    m_swipeDetector._swipeDetected().add([this](const SwipeInfo& info) { m_calculator._swipeStart(info); });
}

void MoveEngine::_mouseDown() {
    m_pressSeen = true;
    m_dragSimple._mouseDown();
    m_swipeDetector._mouseDown();
    m_calculator._mouseDown();
}

void MoveEngine::_mouseUp() {
    if (!m_pressSeen) return;
    m_pressSeen = false;
    // The last delta and the swipe reach the calculator before its release.
    m_dragSimple._mouseUp();
    m_swipeDetector._mouseUp();
    // The calculator measures the items and reads the swipe here; a swipe arriving later would be
    // discarded by the next press.
    m_calculator._mouseUp();
}

void MoveEngine::_abortSwipe() {
    // The release that ends an aborted press is then ignored.
    m_pressSeen = false;
    m_dragSimple._abortMouseDown();
    m_swipeDetector._abortMouseDown();
    m_calculator._abortMouseDown();
}

void MoveEngine::_update() {
    m_dragSimple._update();
    m_swipeDetector._update();
    m_calculator._update();
}

}  // namespace morvi::mainMenu
