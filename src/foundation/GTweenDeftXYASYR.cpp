/*
 * Applies position, alpha, vertical scale and rotation from stored values, which the call does not
 * change, so it can be repeated with other transforms.
 */
#include "foundation/GTweenDeftXYASYR.h"

namespace morvi::foundation {

GTweenDeftXYASYR::GTweenDeftXYASYR(std::int32_t x, std::int32_t y, double alpha, double scaleY, double rotation) : m_x(x), m_y(y), m_alpha(alpha), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXYASYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
