/*
 * Applies the stored x, both scales and rotation in constructor order; alpha and y have no field
 * here and get no call.
 */
#include "foundation/GTweenDeftXSXSYR.h"

namespace morvi::foundation {

GTweenDeftXSXSYR::GTweenDeftXSXSYR(std::int32_t x, double scaleX, double scaleY, double rotation) : m_x(x), m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXSXSYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
