/*
 * Writes x and then the vertical scale, with no setter call in between for scaleX.
 */
#include "foundation/GTweenDeftXSY.h"

namespace morvi::foundation {

GTweenDeftXSY::GTweenDeftXSY(std::int32_t x, double scaleY) : m_x(x), m_scaleY(scaleY) {}

void GTweenDeftXSY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
