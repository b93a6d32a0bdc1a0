/*
 * Passes the stored x and horizontal scale on as they are, without combining them.
 */
#include "foundation/GTweenDeftXSX.h"

namespace morvi::foundation {

GTweenDeftXSX::GTweenDeftXSX(std::int32_t x, double scaleX) : m_x(x), m_scaleX(scaleX) {}

void GTweenDeftXSX::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
