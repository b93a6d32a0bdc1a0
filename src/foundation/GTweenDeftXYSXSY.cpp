/*
 * Sets position and both scales on the given transform; the scales are independent, so 2.0 and 1.0
 * stretch it horizontally only.
 */
#include "foundation/GTweenDeftXYSXSY.h"

namespace morvi::foundation {

GTweenDeftXYSXSY::GTweenDeftXYSXSY(std::int32_t x, std::int32_t y, double scaleX, double scaleY) : m_x(x), m_y(y), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftXYSXSY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
