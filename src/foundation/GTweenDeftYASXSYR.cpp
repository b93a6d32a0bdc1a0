/*
 * Sets every property handled by this family except x: the stored y, alpha, both scales and
 * rotation go to the given transform in that order.
 */
#include "foundation/GTweenDeftYASXSYR.h"

namespace morvi::foundation {

GTweenDeftYASXSYR::GTweenDeftYASXSYR(std::int32_t y, double alpha, double scaleX, double scaleY, double rotation) : m_y(y), m_alpha(alpha), m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftYASXSYR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
