/*
 * Copies the four constructor arguments unchanged and, on each call, writes them to the given
 * transform, leaving its scale as it was.
 */
#include "foundation/GTweenDeftXYAR.h"

namespace morvi::foundation {

GTweenDeftXYAR::GTweenDeftXYAR(std::int32_t x, std::int32_t y, double alpha, double rotation) : m_x(x), m_y(y), m_alpha(alpha), m_rotation(rotation) {}

void GTweenDeftXYAR::_setProperties(ITransform& transformObject) {
    transformObject.x(m_x);
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
