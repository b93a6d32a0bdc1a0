/*
 * Drops a stage-wide press at exactly the coordinates stored by the last item press and passes
 * others to the base engine.
 */
#include "ingame/ClickAndPlaceSave.h"

namespace morvi::ingame {

void ClickAndPlaceSave::_itemMouseDownSave(std::int32_t id, std::int32_t x, std::int32_t y) {
    m_startX = x;
    m_startY = y;
    _itemMouseDown(id);
}

void ClickAndPlaceSave::_outSideItemMouseDownSave(std::int32_t x, std::int32_t y) {
    if (x == m_startX && y == m_startY) return;
    _outSideItemMouseDown();
}

}  // namespace morvi::ingame
