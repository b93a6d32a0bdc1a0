/*
 * Replays x, vertical scale and rotation from this object's fields, even if the inherited default
 * values have since been changed.
 */
#include "foundation/GTweenDeftXSYR.h"

namespace morvi::foundation {

GTweenDeftXSYR::GTweenDeftXSYR(std::int32_t x, double scaleY, double rotation) : m_x(x), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftXSYR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
