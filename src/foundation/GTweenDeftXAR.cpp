/*
 * Writes x, alpha and rotation as absolute values, so applying the preset twice passes the same
 * three numbers again.
 */
#include "foundation/GTweenDeftXAR.h"

namespace morvi::foundation {

GTweenDeftXAR::GTweenDeftXAR(std::int32_t x, double alpha, double rotation) : m_x(x), m_alpha(alpha), m_rotation(rotation) {}

void GTweenDeftXAR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
