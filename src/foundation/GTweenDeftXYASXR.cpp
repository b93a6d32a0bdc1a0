/*
 * Applies five stored values to the given transform in a fixed order, position first and rotation
 * last; scaleY is the one it does not set.
 */
#include "foundation/GTweenDeftXYASXR.h"

namespace morvi::foundation {

GTweenDeftXYASXR::GTweenDeftXYASXR(std::int32_t x, std::int32_t y, double alpha, double scaleX, double rotation) : m_x(x), m_y(y), m_alpha(alpha), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftXYASXR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
