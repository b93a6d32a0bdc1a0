#pragma once
// The press-and-place machine of the super-weapon panel. In mode 0 a press
// on an item starts a drag; a release away from the panel ends it there; a
// release over an item turns it into a carry that the next press elsewhere
// ends. Mode 1 is plain drag and drop.

#include <cstdint>

#include "platform/signals/Signal.h"

namespace morvi::ingame {

class ClickAndPlaceEngine {
public:
    static constexpr std::int32_t DRAG_AND_DROP_WITH_CLICK_AND_PLACE = 0;
    static constexpr std::int32_t DRAG_AND_DROP = 1;

    explicit ClickAndPlaceEngine(std::int32_t mode = DRAG_AND_DROP_WITH_CLICK_AND_PLACE);
    virtual ~ClickAndPlaceEngine() = default;

    void _itemMouseDown(std::int32_t id);
    void _itemMouseUp();
    void _outSideItemMouseDown();
    void _outSideItemMouseUp();
    // Forgets a drag or carry without ending it: no signal.
    void _reset();

    // 0 idle, 1 dragging, 2 or more carried.
    std::int32_t _getProgress() const { return m_progress; }
    std::int32_t _getCurrentId() const { return m_currentId; }
    std::int32_t _getMode() const { return m_mode; }

    platform::Signal<std::int32_t> SIGNAL_START_DRAG;
    platform::Signal<std::int32_t> SIGNAL_END_DRAG;

private:
    std::int32_t m_mode;
    std::int32_t m_progress = 0;
    std::int32_t m_currentId = -1;
};

}  // namespace morvi::ingame
