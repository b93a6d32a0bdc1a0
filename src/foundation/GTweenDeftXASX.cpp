/*
 * Passes x, alpha and horizontal scale straight from the fields, and makes no call for y, scaleY
 * or rotation.
 */
#include "foundation/GTweenDeftXASX.h"

namespace morvi::foundation {

GTweenDeftXASX::GTweenDeftXASX(std::int32_t x, double alpha, double scaleX) : m_x(x), m_alpha(alpha), m_scaleX(scaleX) {}

void GTweenDeftXASX::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
