/*
 * Applies y, vertical scale and rotation to the given transform; its x, alpha and scaleX are not
 * written.
 */
#include "foundation/GTweenDeftYSYR.h"

namespace morvi::foundation {

GTweenDeftYSYR::GTweenDeftYSYR(std::int32_t y, double scaleY, double rotation) : m_y(y), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftYSYR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
