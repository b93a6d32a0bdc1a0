/*
 * Applies y, both scales and rotation to the given transform in that order, so its x and alpha
 * keep their current values.
 */
#include "foundation/GTweenDeftYSXSYR.h"

namespace morvi::foundation {

GTweenDeftYSXSYR::GTweenDeftYSXSYR(std::int32_t y, double scaleX, double scaleY, double rotation) : m_y(y), m_scaleX(scaleX), m_scaleY(scaleY), m_rotation(rotation) {}

void GTweenDeftYSXSYR::_setProperties(ITransform& transformObject) {
    transformObject.y(m_y);
    transformObject.scaleX(m_scaleX);
    transformObject.scaleY(m_scaleY);
    transformObject.rotation(m_rotation);
}

}  // namespace morvi::foundation
