/*
 * Writes position and vertical scale to the given transform, without touching its scaleX, alpha or
 * rotation.
 */
#include "foundation/GTweenDeftXYSY.h"

namespace morvi::foundation {

GTweenDeftXYSY::GTweenDeftXYSY(std::int32_t x, std::int32_t y, double scaleY) : m_x(x), m_y(y), m_scaleY(scaleY) {}

void GTweenDeftXYSY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
