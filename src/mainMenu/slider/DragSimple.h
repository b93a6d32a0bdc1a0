#pragma once
// Follows the pointer while it is pressed and reports the movement since the
// previous frame, in design units.

#include "foundation/IGlobalStage.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class DragSimple {
public:
    explicit DragSimple(foundation::IGlobalStage& globalStage);

    platform::Signal<double, double> _onMove;

    void _mouseDown();
    void _mouseUp();
    void _abortMouseDown();
    void _update();
    void _dispose();

private:
    void o_follow();
    double o_zoomedX() const;
    double o_zoomedY() const;

    foundation::IGlobalStage* m_globalStage;
    bool m_pressed = false;
    double m_lastX = 0;
    double m_lastY = 0;
    double m_lastDeltaX = 0;
    double m_lastDeltaY = 0;
};

}  // namespace morvi::mainMenu
