/*
 * Writes x and then rotation, both absolute, so repeated calls do not accumulate.
 */
#include "foundation/GTweenDeftXR.h"

namespace morvi::foundation {

GTweenDeftXR::GTweenDeftXR(std::int32_t x, double rotation) : m_x(x), m_rotation(rotation) {}

void GTweenDeftXR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
