/*
 * Applies y, alpha and rotation to the given transform; its x and both scales keep their current
 * values.
 */
#include "foundation/GTweenDeftYAR.h"

namespace morvi::foundation {

GTweenDeftYAR::GTweenDeftYAR(std::int32_t y, double alpha, double rotation) : m_y(y), m_alpha(alpha), m_rotation(rotation) {}

void GTweenDeftYAR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.alpha(m_alpha);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
