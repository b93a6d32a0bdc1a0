/*
 * Sets y, alpha and horizontal scale on the given transform, with no call to its x, scaleY or
 * rotation.
 */
#include "foundation/GTweenDeftYASX.h"

namespace morvi::foundation {

GTweenDeftYASX::GTweenDeftYASX(std::int32_t y, double alpha, double scaleX) : m_y(y), m_alpha(alpha), m_scaleX(scaleX) {}

void GTweenDeftYASX::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
