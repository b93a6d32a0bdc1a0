/*
 * Writes position and horizontal scale to the given transform, without touching its scaleY, alpha
 * or rotation.
 */
#include "foundation/GTweenDeftXYSX.h"

namespace morvi::foundation {

GTweenDeftXYSX::GTweenDeftXYSX(std::int32_t x, std::int32_t y, double scaleX) : m_x(x), m_y(y), m_scaleX(scaleX) {}

void GTweenDeftXYSX::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
