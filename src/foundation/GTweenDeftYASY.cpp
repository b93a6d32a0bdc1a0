/*
 * Sets y, alpha and vertical scale on the given transform, with no call to its x, scaleX or
 * rotation.
 */
#include "foundation/GTweenDeftYASY.h"

namespace morvi::foundation {

GTweenDeftYASY::GTweenDeftYASY(std::int32_t y, double alpha, double scaleY) : m_y(y), m_alpha(alpha), m_scaleY(scaleY) {}

void GTweenDeftYASY::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
