/*
 * Applies position, both scales and rotation to the given transform in that order; alpha is the
 * one value of this family that it leaves alone.
 */
#include "foundation/GTweenDeftXYSXSYR.h"

namespace morvi::foundation {

GTweenDeftXYSXSYR::GTweenDeftXYSXSYR(std::int32_t x, std::int32_t y, double scaleX, double scaleY, double rotation) : m_x(x), m_y(y), m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXYSXSYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
