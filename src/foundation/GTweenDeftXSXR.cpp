/*
 * Writes x first, then horizontal scale and rotation, using the values copied in when the preset
 * was built.
 */
#include "foundation/GTweenDeftXSXR.h"

namespace morvi::foundation {

GTweenDeftXSXR::GTweenDeftXSXR(std::int32_t x, double scaleX, double rotation) : m_x(x), m_scaleX(scaleX), m_rotation(rotation) {}

void GTweenDeftXSXR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.scaleX(m_scaleX);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
