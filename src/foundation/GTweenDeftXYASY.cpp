/*
 * Hands the stored position, alpha and vertical scale to the given transform, without calling its
 * scaleX or rotation setters at all.
 */
#include "foundation/GTweenDeftXYASY.h"

namespace morvi::foundation {

GTweenDeftXYASY::GTweenDeftXYASY(std::int32_t x, std::int32_t y, double alpha, double scaleY) : m_x(x), m_y(y), m_alpha(alpha), m_scaleY(scaleY) {}

void GTweenDeftXYASY::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
