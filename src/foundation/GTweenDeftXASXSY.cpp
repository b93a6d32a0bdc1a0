/*
 * Writes x and alpha before the two scales, each through its own setter, and leaves out the calls
 * for y and rotation.
 */
#include "foundation/GTweenDeftXASXSY.h"

namespace morvi::foundation {

GTweenDeftXASXSY::GTweenDeftXASXSY(std::int32_t x, double alpha, double scaleX, double scaleY) : m_x(x), m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftXASXSY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
