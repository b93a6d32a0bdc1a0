/*
 * Passes x, alpha and vertical scale to the target in turn, without calling the setter for
 * horizontal scale.
 */
#include "foundation/GTweenDeftXASY.h"

namespace morvi::foundation {

GTweenDeftXASY::GTweenDeftXASY(std::int32_t x, double alpha, double scaleY) : m_x(x), m_alpha(alpha), m_scaleY(scaleY) {}

void GTweenDeftXASY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
