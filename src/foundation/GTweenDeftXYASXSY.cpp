/*
 * Sets position, alpha and both scale factors from stored values; the two scales are separate, so
 * equal scaling needs the same number passed twice.
 */
#include "foundation/GTweenDeftXYASXSY.h"

namespace morvi::foundation {

GTweenDeftXYASXSY::GTweenDeftXYASXSY(std::int32_t x, std::int32_t y, double alpha, double scaleX, double scaleY) : m_x(x), m_y(y), m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftXYASXSY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
