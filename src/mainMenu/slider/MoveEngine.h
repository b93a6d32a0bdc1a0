#pragma once
// The one object a slider talks to: a drag and a swipe detector on the stage
// hub feeding one calculator, which emits the moves.

#include "foundation/IGlobalStage.h"
#include "mainMenu/slider/DragSimple.h"
#include "mainMenu/slider/ISwipeCalculator.h"
#include "mainMenu/slider/SwipeDetector.h"

namespace morvi::mainMenu {

class MoveEngine {
public:
    // The calculator must outlive the engine.
    MoveEngine(foundation::IGlobalStage& globalStage, ISwipeCalculator& calculator);

    void _mouseDown();
    // Only a release that pairs with a press seen here counts.
    void _mouseUp();
    void _abortSwipe();
    void _update();

    DragSimple m_dragSimple;
    SwipeDetector m_swipeDetector;

private:
    foundation::IGlobalStage& m_globalStage;
    ISwipeCalculator& m_calculator;
    bool m_pressSeen = false;
};

}  // namespace morvi::mainMenu
