/*
 * Sets only position and rotation on the given transform, so its alpha and both scales keep their
 * values.
 */
#include "foundation/GTweenDeftXYR.h"

namespace morvi::foundation {

GTweenDeftXYR::GTweenDeftXYR(std::int32_t x, std::int32_t y, double rotation) : m_x(x), m_y(y), m_rotation(rotation) {}

void GTweenDeftXYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
