/*
 * Writes x and then y as separate calls, so the target moves in two steps.
 */
#include "foundation/GTweenDeftXY.h"

namespace morvi::foundation {

GTweenDeftXY::GTweenDeftXY(std::int32_t x, std::int32_t y) : m_x(x), m_y(y) {}

void GTweenDeftXY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
}

}  // namespace morvi::foundation
