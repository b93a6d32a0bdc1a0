/*
 * Writes y, alpha and both scales to the given transform, each scale from its own stored value; x
 * and rotation are left alone.
 */
#include "foundation/GTweenDeftYASXSY.h"

namespace morvi::foundation {

GTweenDeftYASXSY::GTweenDeftYASXSY(std::int32_t y, double alpha, double scaleX, double scaleY) : m_y(y), m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY) {}

void GTweenDeftYASXSY::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
}

}  // namespace morvi::foundation
