/*
 * Applies x, alpha, vertical scale and rotation from the fields; the target is used during the
 * call and no reference is kept.
 */
#include "foundation/GTweenDeftXASYR.h"

namespace morvi::foundation {

GTweenDeftXASYR::GTweenDeftXASYR(std::int32_t x, double alpha, double scaleY, double rotation) : m_x(x), m_alpha(alpha), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXASYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.alpha(m_alpha);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
