/*
 * Steps one progress counter through presses and releases, signalling a start when it leaves 0 and
 * an end when it returns there, except in _reset.
 */
#include "ingame/ClickAndPlaceEngine.h"

namespace morvi::ingame {

ClickAndPlaceEngine::ClickAndPlaceEngine(std::int32_t mode) : m_mode(mode) {}

void ClickAndPlaceEngine::_itemMouseDown(std::int32_t id) {
    if (m_progress == 0) {
        m_progress = 1;
        m_currentId = id;
        SIGNAL_START_DRAG.dispatch(id);
        return;
    }
    // A press on an item while one is taken ends it there and starts nothing.
    m_progress = 0;
    // The id is cleared before the signal goes out, so a listener already finds the engine idle.
    const std::int32_t ended = m_currentId;
    m_currentId = -1;
    SIGNAL_END_DRAG.dispatch(ended);
}

void ClickAndPlaceEngine::_itemMouseUp() {
    if (m_progress <= 0) return;
    if (m_mode == DRAG_AND_DROP) {
        --m_progress;
        const std::int32_t ended = m_currentId;
        m_currentId = -1;
        SIGNAL_END_DRAG.dispatch(ended);
        return;
    }
    ++m_progress;
}

void ClickAndPlaceEngine::_outSideItemMouseDown() {
    // Just a carry at 2 ends here; while the button is still held, at 1, the press is ignored.
    if (m_mode == DRAG_AND_DROP || m_progress != 2) return;
    m_progress = 0;
    SIGNAL_END_DRAG.dispatch(m_currentId);
}

void ClickAndPlaceEngine::_outSideItemMouseUp() {
    if (m_progress != 1) return;
    m_progress = 0;
    SIGNAL_END_DRAG.dispatch(m_currentId);
}

void ClickAndPlaceEngine::_reset() {
    m_progress = 0;
    m_currentId = -1;
}

}  // namespace morvi::ingame
