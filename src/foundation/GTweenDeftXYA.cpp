/*
 * Sets position first and alpha last from stored values, leaving the scale and rotation setters
 * uncalled by this override.
 */
#include "foundation/GTweenDeftXYA.h"

namespace morvi::foundation {

GTweenDeftXYA::GTweenDeftXYA(std::int32_t x, std::int32_t y, double alpha) : m_x(x), m_y(y), m_alpha(alpha) {}

void GTweenDeftXYA::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
}

}  // namespace morvi::foundation
