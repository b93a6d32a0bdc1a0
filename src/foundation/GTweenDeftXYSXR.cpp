/*
 * Passes the stored position, horizontal scale and rotation to the given transform as they are,
 * with no range check or rounding.
 */
#include "foundation/GTweenDeftXYSXR.h"

namespace morvi::foundation {

GTweenDeftXYSXR::GTweenDeftXYSXR(std::int32_t x, std::int32_t y, double scaleX, double rotation) : m_x(x), m_y(y), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftXYSXR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
