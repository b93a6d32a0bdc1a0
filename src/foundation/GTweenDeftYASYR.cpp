/*
 * Applies y, alpha, vertical scale and rotation from stored values; the transform's x and scaleX
 * stay as they were before the call.
 */
#include "foundation/GTweenDeftYASYR.h"

namespace morvi::foundation {

GTweenDeftYASYR::GTweenDeftYASYR(std::int32_t y, double alpha, double scaleY, double rotation) : m_y(y), m_alpha(alpha), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftYASYR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
