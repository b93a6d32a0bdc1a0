/*
 * Writes the stored position, alpha and horizontal scale to whichever transform is passed in; the
 * transform's vertical scale and rotation are not touched.
 */
#include "foundation/GTweenDeftXYASX.h"

namespace morvi::foundation {

GTweenDeftXYASX::GTweenDeftXYASX(std::int32_t x, std::int32_t y, double alpha, double scaleX) : m_x(x), m_y(y), m_alpha(alpha), m_scaleX(scaleX) {}

void GTweenDeftXYASX::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleX(m_scaleX);
}

}  // namespace morvi::foundation
