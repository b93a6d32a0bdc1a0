/*
 * Writes five of the six properties from stored copies; y is the one left out, and
 * _setDefaultProperties is the call that would write it.
 */
#include "foundation/GTweenDeftXASXSYR.h"

namespace morvi::foundation {

GTweenDeftXASXSYR::GTweenDeftXASXSYR(std::int32_t x, double alpha, double scaleX, double scaleY, double rotation) : m_x(x), m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXASXSYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
